#pragma once

#include "model/pos.h"

/// A maze of that size around `centre`. Unless it is a vault it is cut into plain rock and holds no treasure.
void build_maze_vault(Pos centre, int height, int width, bool as_vault);

/// A maze in permanent rock, with a wall to dig through between any two of its cells.
void build_checkerboard_vault(Pos centre, int height, int width);
