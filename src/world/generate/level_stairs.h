#pragma once

#include "model/pos.h"
#include "world/floor/stair_links.h"

/// Puts `count` staircases, some of them shafts, in the most sheltered places left; none where the level has no way
/// up or down. False when one of them finds no place.
bool place_level_stairs(StairWay way, int count);

/// Makes a bare floor grid a staircase to wherever the level allows one.
void put_random_stairs(Pos pos);
