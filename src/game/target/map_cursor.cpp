/*
 * Moves the map panel and a cursor together, and measures how far apart grids lie. The functions
 * share the global panel bounds and the pending update words; a returned panel is drawn when
 * `process_all_pending` handles those words. `TargetCursor` uses the result of `move_map_cursor`
 * to learn that its candidates must be collected again.
 */
#include "game/target/map_cursor.h"

#include <algorithm>
#include <cstdlib>

#include "creature/pending.h"
#include "game/panel.h"
#include "model/creature.h"
#include "model/grid.h"

void redraw_moved_panel(creature_record& viewer) {
    viewer.update_word |= Update::monsters;
    redraw_word |= Redraw::map;
    window_word |= Window::overhead;
    process_all_pending(viewer);
}

void return_panel_to(creature_record& viewer) {
    recenter_map_panel(viewer);
    redraw_moved_panel(viewer);
}

Pos panel_middle() {
    return {(panel_first_row + panel_last_row) / 2, (panel_first_col + panel_last_col) / 2};
}

bool move_map_cursor(Pos& cursor, int direction, bool far) {
    Pos shift = direction_steps[direction];
    // A far move takes the same step on both axes, half of the smaller panel side: 10 grids for a
    // panel of 80 by 20.
    cursor += shift * (far ? std::min(panel_width() / 2, panel_height() / 2) : 1);

    // The panel does not follow along an axis on which the cursor is still heading for its middle.
    const Pos from_middle = cursor - Pos{panel_first_row + panel_height() / 2, panel_first_col + panel_width() / 2};
    // Suppose a move down and right leaves through the bottom edge with the cursor still 5 columns
    // left of the middle. Then -5 * 1 is negative, and the panel scrolls down only.
    if (from_middle.y * shift.y < 0) shift.y = 0;
    if (from_middle.x * shift.x < 0) shift.x = 0;
    const bool shifted = !is_on_panel(cursor) && shift_map_panel(shift);

    const Area inner = inner_floor_area();
    // Clamped after the panel test, since a move can overshoot the floor: row 60 plus 10 becomes
    // 64 if that is the last inner row.
    cursor = {std::clamp(cursor.y, inner.first.y, inner.last.y), std::clamp(cursor.x, inner.first.x, inner.last.x)};
    return shifted;
}

int cursor_distance(Pos a, Pos b) {
    const int rows = std::abs(a.y - b.y);
    const int columns = std::abs(a.x - b.x);
    // For example, 3 rows and 4 columns give 2 * 4 + 3 = 11.
    return 2 * std::max(rows, columns) + std::min(rows, columns);
}

bool target_distance_compare_hook(Pos a, Pos b) {
    // Also true for equal distances, so this is not the strict ordering that `std::sort` demands.
    return cursor_distance(a, player_creature.pos()) <= cursor_distance(b, player_creature.pos());
}
