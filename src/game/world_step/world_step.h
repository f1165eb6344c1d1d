#pragma once

/// At normal speed, the length of one action.
inline constexpr int turns_per_world_step = 10;

/// The world's part of one game turn.
void run_world_step();
