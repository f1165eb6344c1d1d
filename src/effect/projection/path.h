#pragma once

#include <vector>

#include "model/effect_type.h"
#include "model/pos.h"

inline constexpr int max_projection_range = 18;

/// When not 0, the range of the next projection and of `projection_reaches`. The projection clears it.
inline int projection_range_override = 0;

/// How far spells and missiles carry: `max_projection_range`, or twice that while a monster battle is watched.
int normal_projection_range();

/// The grids crossed from `start` (left out) toward `target`, including the one that stops the flight.
/// Under `PROJ_STOP_AT_CREATURE` the player's grid stops it as any monster's does.
std::vector<Pos> projection_path(Pos start, Pos target, int range, projection_flags flags);

/// Whether the terrain of a grid is a wall to a projection that travels by these flags.
bool grid_blocks_projection(Pos pos, projection_flags flags);

/// Whether the terrain of a grid stands up to disintegration.
bool grid_stops_disintegration(Pos pos);

/// Line of sight, where only what stands up to disintegration blocks.
bool disintegration_reaches(Pos from, Pos to);
