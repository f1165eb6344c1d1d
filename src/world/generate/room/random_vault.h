#pragma once

#include "model/pos.h"

/// Builds one of the eight kinds of generated vault; false when there is no space.
bool build_random_vault();

/// A maze of that size around `centre`. Unless it is a vault it is cut into plain rock and holds no treasure.
void build_maze_vault(Pos centre, int height, int width, bool as_vault);
