#pragma once

#include "model/pos.h"

/// Builds an ordinary dungeon floor of the present size. After a failure the floor must be wiped.
bool build_cave_level();

/// Makes a grid of the floor's edge permanent, still looking like the rock that it was unless an option forbids that.
void make_permanent_border_grid(Pos pos);
