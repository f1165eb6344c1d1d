#pragma once

#include "model/pos.h"

/// The distance that every range and radius is measured in: close to the straight-line one.
int grid_distance(Pos a, Pos b);

/// Nothing between the two grids blocks sight. The end grids themselves may be walls.
bool grid_line_of_sight(Pos from, Pos to);

/// The same line, for something other than light: `passes` tells which grids let it through.
bool line_is_clear(Pos from, Pos to, bool (*passes)(Pos pos));

/// The grid after `point` on the line that starts at `origin` and runs through `target`.
[[nodiscard]] Pos step_along_line(Pos point, Pos origin, Pos target);

/// How far a projection flies now: the override if there is one, else the usual range.
int current_projection_range();

/// A projection from one grid gets to the other. Creatures do not stop it.
bool projection_reaches(Pos from, Pos to);

/// A random inner grid within `distance` that a projection from `centre` reaches.
Pos random_grid_near(Pos centre, int distance);
