/*
 * Writes the looks that `grid_appearance` chooses to the terminal, after translating floor
 * positions to screen cells and applying any colour that covers the whole map. Single grids and
 * the full panel go through `draw_grid`, while the local map window computes its own cells around
 * the player. Drawing happens at once; `request_map_redraw` only sets flags for a later pass.
 */
#include "world/map/drawing.h"

#include "core/screen_text.h"
#include "creature/pending.h"
#include "effect/projection/path.h"
#include "game/panel.h"
#include "model/creature.h"
#include "model/fixed_features.h"
#include "model/options.h"
#include "monster/monster_list.h"
#include "term/screen.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/map/appearance.h"

namespace {

constexpr Flags<Window> map_windows = Window::overhead | Window::dungeon_view;

// The whole-map colour outranks the wraith tint. The tint is left out in graphics mode, where a
// colour is part of a tile's number.
Colour drawn_colour(const creature_record& viewer, Colour colour) {
    const bool wraith = viewer.timed_wraith_form != 0 && !graphics_mode_active;
    return whole_map_colour(viewer).value_or(wraith ? Colour::light_dark : colour);
}

// Does no bounds check: callers make sure that `pos` is on the panel.
void put_on_panel(const creature_record& viewer, Pos pos, Look shown, Look terrain) {
    term_set_cell_wide(panel_column_on_screen(pos.x), pos.y - panel_row_offset, drawn_colour(viewer, shown.colour),
                       shown.symbol, index_of(terrain.colour), terrain.symbol);
}

void draw_grid(const creature_record& viewer, Pos pos) {
    const GridAppearance appearance = grid_appearance(viewer, pos);
    put_on_panel(viewer, pos, appearance.shown, appearance.terrain);
}

/// A monster on the path lends it its own colour, where that can be told from the path and from the floor.
Colour path_colour_at(const creature_record& viewer, Pos pos, Colour path_colour) {
    const creature_record* monster = monster_at(pos);
    if (monster == nullptr || !monster->is_visible) return path_colour;

    const Look look = grid_appearance(viewer, pos).shown;
    const bool like_floor = look.symbol == '.' && is_one_of(look.colour, Colour::white, Colour::light_white);
    if (look.is_tile() || like_floor) return path_colour;
    // A monster of the path's own colour turns white, or its mark would look like any other step.
    return look.colour == path_colour ? Colour::white : look.colour;
}

} // namespace

void redraw_grid(const creature_record& viewer, Pos pos) {
    if (!is_on_panel(pos) || !is_on_floor(pos)) return;
    draw_grid(viewer, pos);
    window_word |= map_windows;
}

void print_at_grid(const creature_record& viewer, Pos pos, Colour colour, char symbol) {
    if (is_on_panel(pos)) put_on_panel(viewer, pos, {colour, symbol}, {Colour::dark, 0});
}

// With big tiles each grid takes two columns: the fifth grid after the panel's first starts at
// `sidebar_width` + 10 instead of + 5.
int panel_column_on_screen(int x) {
    return sidebar_width + (x - panel_first_col) * (bigtile_active ? 2 : 1);
}

void move_cursor_to_grid(Pos pos) {
    if (is_on_panel(pos)) term_move_cursor(panel_column_on_screen(pos.x), pos.y - panel_row_offset);
}

void request_map_redraw() {
    redraw_word |= Redraw::map;
    window_word |= map_windows;
}

void draw_dungeon_panel(const creature_record& viewer) {
    const bool cursor_was_visible = term_cursor_visible();
    term_set_cursor_visible(false);

    for (int y = panel_first_row; y <= panel_last_row; ++y) {
        // The loop over the grids skips rows outside the floor, so whatever stood there before has
        // to be erased here.
        if (y < 0 || y >= floor_height) erase_row(y - panel_row_offset, sidebar_width);
    }
    for (const Pos pos : panel_area()) {
        if (is_on_floor(pos)) draw_grid(viewer, pos);
    }
    // Besides drawing the viewer's grid again, this flags the map windows, which `draw_grid` does
    // not do.
    redraw_grid(viewer, viewer.pos());

    term_set_cursor_visible(cursor_was_visible);
}

void draw_local_map_window() {
    const creature_record& viewer = player_creature;
    const TermSize size = term_get_size();
    const Pos half = {size.height / 2, size.width / 2};
    // Both corners belong to the area. A window 24 rows high gives a half of 12 and shows rows y -
    // 11 to y + 12, with the player on its row 11.
    const Area shown_area = {viewer.pos() - half + Pos{1, 1}, viewer.pos() + half};
    const Feature& nothing = f_info[terrain_none];

    for (const Pos pos : shown_area) {
        const Pos cell = pos - shown_area.first;
        if (is_on_floor(pos)) {
            const GridAppearance grid = grid_appearance(viewer, pos);
            term_set_cell(cell.x, cell.y, drawn_colour(viewer, grid.shown.colour), grid.shown.symbol,
                          index_of(grid.terrain.colour), grid.terrain.symbol);
        } else {
            term_set_cell(cell.x, cell.y, nothing.current_colour[lighting::normal],
                          nothing.current_symbol[lighting::normal]);
        }
    }
}

void draw_target_path(creature_record& viewer, Pos target) {
    if (!display_path || projection_range_override < 0) return;

    const auto path =
        projection_path(viewer.pos(), target, current_projection_range(), PROJ_PASS_TARGET | PROJ_IGNORE_WALLS);
    redraw_word |= Redraw::map;
    // The redraw must run before the marks are drawn: it removes those of an earlier path and
    // would wipe the new ones if it came later.
    process_redraw_flags(viewer);

    Colour colour = Colour::slate;
    for (const Pos pos : path) {
        if (!is_on_floor(pos)) break;
        if (is_on_panel(pos)) print_at_grid(viewer, pos, path_colour_at(viewer, pos, colour), '*');
        // Tested after drawing, so the blocking grid itself gets a mark. A wall that is not
        // remembered does not end the path, which thus gives no hint of it.
        if (cell_at(pos).info.has(CellInfo::remembered) && !grid_has(pos, Terrain::project)) break;
        if (pos == target) colour = Colour::light_dark;
    }
}
