#pragma once

/// The most turns of fuel that a lantern and a torch hold.
inline constexpr int lantern_fuel_capacity = 15000;
inline constexpr int torch_fuel_capacity = 5000;
