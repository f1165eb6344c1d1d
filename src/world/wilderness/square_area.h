#pragma once

#include "model/pos.h"

/// How much of a square is wanted. The first two serve the border of a neighbouring square: they lay its ground and
/// its dungeon entrance without monsters or objects, and the corners without roads.
enum class AreaPart { corners, edges, whole };

/// Builds a square of the wilderness, a town or open land, on the floor. Beyond the map lies the edge of the world.
void generate_area_at(Pos square, AreaPart part);

/// Lays the map of the current town over the ground of its square: its buildings, and for the whole square the
/// player's place, which also marks the town visited.
void lay_town_map(AreaPart part);
