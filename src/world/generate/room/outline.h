#pragma once

#include "model/pos.h"

// Rooms whose outline is no rectangle.

/// The constants that bend `warped_distance`; `h2` and `h3` are divisors.
struct WarpMetric {
    int h1 = 0;
    int h2 = 1;
    int h3 = 1;
    int h4 = 0;
};

int warped_distance(Pos a, Pos b, WarpMetric metric);

/// Makes a room of the floor that is connected to `start` within `bounds`, and an outer wall of the rock around it.
void trace_outer_wall(Pos start, bool lit, Area bounds);
