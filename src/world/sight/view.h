#pragma once

#include "model/grid.h"
#include "model/location.h"

struct creature_record;

/// The radius of the field of view.
inline constexpr int max_sight = 20;

/// In the player's field of view, lit or not. The spectator of a monster battle has every grid in view.
inline bool grid_in_view(Pos pos) {
    return cell_at(pos).info.has(CellInfo::in_view) || in_monster_battle;
}

void recompute_view(creature_record& viewer);
void forget_view_grids();
