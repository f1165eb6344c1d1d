/*
 * Gathers the grids that need drawing and handles them in one pass. The `needs_redraw` bit tells
 * whether a grid is already queued, so several updates can note it at no extra cost.
 */
#include "world/sight/noted_grids.h"

#include <utility>
#include <vector>

#include "model/creature.h"
#include "model/grid.h"
#include "monster/monster_list.h"
#include "monster/visibility.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"

namespace {

std::vector<Pos> noted_grid_list;

} // namespace

void note_grid_to_redraw(Pos pos) {
    grid_cell& cell = cell_at(pos);
    if (cell.info.has(CellInfo::needs_redraw)) return;
    cell.info |= CellInfo::needs_redraw;
    noted_grid_list.push_back(pos);
}

void note_grid_to_memorise(Pos pos) {
    // Set before the duplicate test in the call below, so a grid already queued just for redrawing
    // is memorised as well.
    cell_at(pos).info |= CellInfo::needs_memorise;
    note_grid_to_redraw(pos);
}

void redraw_noted_grids() {
    // The sight of a monster can set off further updates, which start a list of their own.
    for (const Pos pos : std::exchange(noted_grid_list, {})) {
        grid_cell& cell = cell_at(pos);
        // Skips a grid whose bit a nested pass has already taken.
        if (!cell.info.take(CellInfo::needs_redraw)) continue;
        if (cell.info.take(CellInfo::needs_memorise)) memorize_grid(player_creature, pos);
        redraw_grid(player_creature, pos);
        if (creature_record* monster = monster_at(pos)) update_monster_view(player_creature, *monster, false);
    }
}
