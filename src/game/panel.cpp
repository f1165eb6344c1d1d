/*
 * Keeps the part of the floor that the main window shows, held in the shared panel_* variables.
 * Both the half-screen shift and the recentring work out a wanted origin, clamp it to the floor
 * and do nothing more if it equals the current one; otherwise they store it, recompute the far
 * edges and request a redraw. The resize hooks do nothing until a floor is ready, then they mark
 * what must be drawn and repaint the current terminal at once.
 */
#include "game/panel.h"

#include <algorithm>

#include "creature/pending.h"
#include "game/loop/passes.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "term/screen.h"
#include "world/disturb.h"
#include "world/map/drawing.h"

namespace {

/// The message line and the status line.
constexpr int rows_outside_panel = 2;
/// How near the player may come to the panel's edge before it scrolls.
constexpr Pos scroll_margin = {2, 4};

Pos panel_origin() {
    return {panel_first_row, panel_first_col};
}

void set_panel_origin(Pos origin) {
    panel_first_row = static_cast<std::int16_t>(origin.y);
    panel_first_col = static_cast<std::int16_t>(origin.x);
    recompute_panel_bounds();
}

// On a floor smaller than the panel the upper bound falls to 0, so the origin stays at 0 and the
// panel reaches past the floor.
Pos kept_on_floor(Pos origin) {
    return {std::clamp(origin.y, 0, std::max(floor_height - panel_height(), 0)),
            std::clamp(origin.x, 0, std::max(floor_width - panel_width(), 0))};
}

/// Moves one axis of the panel by half its size until `place` is outside the margins.
int scrolled_to(int place, int first, int size, int margin) {
    // A panel of 22 rows that starts at 0 with margin 2 moves for place 20, since 20 >= 0 + 22 -
    // 2; first becomes 11 and the loop ends. The minimum of 1 keeps a tiny panel from looping for
    // ever.
    const int step = std::max(size / 2, 1);
    while (place >= first + size - margin) first += step;
    while (place < first + margin) first -= step;
    return first;
}

Pos origin_showing(Pos pos) {
    // During a run the panel scrolls by halves even with center_player on, unless center_running
    // is on too.
    const bool centred = center_player && (center_running || running_state == 0);
    if (centred) return pos - Pos{panel_height() / 2, panel_width() / 2};
    return {scrolled_to(pos.y, panel_first_row, panel_height(), scroll_margin.y),
            scrolled_to(pos.x, panel_first_col, panel_width(), scroll_margin.x)};
}

void repaint_current_terminal() {
    process_all_pending(player_creature);
    term_full_redraw();
    term_refresh();
}

} // namespace

int panel_height() {
    return term_get_size().height - rows_outside_panel;
}

int panel_width() {
    // A big tile takes two columns: a terminal 80 wide shows 58 grids, or 29 with big tiles.
    return (term_get_size().width - sidebar_width) / (bigtile_active ? 2 : 1);
}

void recompute_panel_bounds() {
    panel_last_row = static_cast<std::int16_t>(panel_first_row + panel_height() - 1);
    panel_last_col = static_cast<std::int16_t>(panel_first_col + panel_width() - 1);
    // One less than the first row, so that row is drawn on screen row 1 and row 0 stays free.
    panel_row_offset = static_cast<std::int16_t>(panel_first_row - 1);
}

void invalidate_map_panel() {
    panel_first_row = floor_height;
    panel_first_col = floor_width;
    panel_last_row = panel_last_col = 0;
}

bool shift_map_panel(Pos half_screens) {
    // Multiplying before halving keeps odd sizes whole: two half screens of 45 rows give 45, not
    // 44.
    const Pos shift = {panel_height() * half_screens.y / 2, panel_width() * half_screens.x / 2};
    const Pos origin = kept_on_floor(panel_origin() + shift);
    if (origin == panel_origin()) return false;

    set_panel_origin(origin);
    player_creature.update_word |= Update::monsters;
    redraw_word |= Redraw::map;
    process_all_pending(player_creature);
    return true;
}

void recenter_map_panel(creature_record& creature) {
    const Pos origin = kept_on_floor(origin_showing(creature.pos()));
    if (origin == panel_origin()) return;

    set_panel_origin(origin);
    if (disturb_panel && !center_player) disturb_player(player_creature, false);
    creature.update_word |= Update::monsters;
    request_map_redraw();
}

void main_term_resize_hook() {
    if (!floor_ready) return;
    creature_record& player = player_creature;

    // From beyond the floor's far corner the recentring always moves the panel, and leaves the player clear of its
    // edges in the new size.
    invalidate_map_panel();
    recenter_map_panel(player);
    player.update_word |= character_updates | sight_updates | Update::forget_view | Update::forget_light;
    redraw_word |= whole_main_screen;
    repaint_current_terminal();
    if (awaiting_command_key) move_cursor_to_grid(player.pos());
    term_refresh();
}

void sub_term_resize_hook() {
    if (!floor_ready) return;
    window_word |= all_window_contents;
    repaint_current_terminal();
}
