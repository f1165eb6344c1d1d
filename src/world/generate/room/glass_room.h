#pragma once

/// A room of glass with monsters and potions on show in it; false when there is no space.
bool build_glass_room();
