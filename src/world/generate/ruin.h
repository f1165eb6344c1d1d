#pragma once

#include "model/pos.h"

/// A sunlit patch of trees around a fall of rubble, sometimes with a way up in its middle.
void place_rubble_patch(Pos centre);

/// Blasts the floor in one to five places.
void build_destroyed_level();
