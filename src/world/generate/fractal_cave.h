#pragma once

#include "model/pos.h"

// Caves and lakes shaped by a fractal height map.

enum class LakeKind {
    none = 0,
    lava = 1,
    water = 2,
    collapsed_cave = 3, ///< Floor within a rim of rubble.
    rubble = 4,
    forest = 5,
    water_ring = 6, ///< Shallow in the middle and at the shore, deep between.
    lava_ring = 7,
};

/// A cave room that reaches `extent` rows and columns from its centre, walls included.
void carve_cave_room(Pos centre, Pos extent, bool lit);

/// The lake of an elemental vault, which reaches `extent` rows and columns from its centre.
void pour_vault_lake(Pos centre, Pos extent, LakeKind kind);

/// False when there is no space even for a simple room.
bool build_cavern_room();

/// Makes the whole floor one cave.
void build_cavern_level();

/// Lays a lake over the whole floor.
void build_lake(LakeKind kind);
