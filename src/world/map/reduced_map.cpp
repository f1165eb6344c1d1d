/*
 * Squeezes the whole floor into a framed map and lists objects picked out by pickup rules to the
 * left of it. `draw_marked_map` runs the steps in a fixed order: survey every grid, choose one
 * grid for each cell, add the frame, draw, then write the names. One `BorderedMap` collects the
 * marks during the survey and the looks during the shrinking. The position it returns is where the
 * cursor waits for a key, and `browse_marked_objects` repeats the whole process whenever the
 * choice of actions changes.
 */
#include "world/map/reduced_map.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/key_input.h"
#include "core/saved_screen.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "data/pref_file.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/options.h"
#include "object/describe/describe_object.h"
#include "object/pickup/rule_list.h"
#include "term/screen.h"
#include "world/map/appearance.h"

namespace {

constexpr int frame_column = 20;
constexpr int object_name_width = 12;
/// The command's prompt stands on the last row, below the frame.
constexpr int prompt_rows = 1;
// Far above the object, monster and player priorities (20, 30 and 31), and still low enough for
// `shrink` to add one within eight bits.
constexpr std::uint8_t marked_object_priority = 127;

struct MapCell {
    Look look = {Colour::white, ' '};
    std::uint8_t priority = 0;
    std::optional<MarkedObject> marked_object;
};

/// A rectangle of cells from (0, 0), with a border of one cell around it.
class BorderedMap {
public:
    explicit BorderedMap(Pos size) : size_(size), cells_((size.y + 2) * (size.x + 2)) {}

    Pos size() const { return size_; }
    Area area_with_border() const { return {{-1, -1}, size_}; }
    MapCell& at(Pos pos) { return cells_[offset_of(pos)]; }
    const MapCell& at(Pos pos) const { return cells_[offset_of(pos)]; }

private:
    // Shifts both coordinates by one to make room for the border. With a width of 10 a row takes
    // 12 cells: (-1, -1) is at 0 and (0, 0) at 13.
    int offset_of(Pos pos) const { return (pos.y + 1) * (size_.x + 2) + pos.x + 1; }

    Pos size_;
    std::vector<MapCell> cells_;
};

/// How many grids one cell of the reduced map stands for.
struct Scale {
    int rows;
    int columns;

    // Rounds up so that the last grids still fall inside the map: 66 rows on a map of 21 give (66
    // + 20) / 21 = 4, and row 65 lands in cell 16. Neither side of `map_size` may be zero.
    explicit Scale(Pos map_size)
        : rows(std::max(1, (floor_height + map_size.y - 1) / map_size.y)),
          columns(std::max(1, (floor_width + map_size.x - 1) / map_size.x)) {}

    Pos cell_of(Pos grid) const { return {grid.y / rows, grid.x / columns}; }
};

/// Keeps the object with the earlier rule. True when that is the candidate.
bool keep_earlier_rule(std::optional<MarkedObject>& kept, const std::optional<MarkedObject>& candidate) {
    // A tie keeps the object found first.
    if (!candidate || (kept && kept->marked_rule_index <= candidate->marked_rule_index)) return false;
    kept = candidate;
    return true;
}

/// Gives the look of every grid, and hands the marked objects to the cells of `reduced`.
BorderedMap survey_floor(BorderedMap& reduced, const Scale& scale, PickupMarkMode pickup_mark_mode) {
    // With both options off, terrain that can be made out takes its normal light. Otherwise the
    // same floor in light and in shadow would count as different looks in `stands_out`.
    const ScopedValue plain_floors(view_special_lite, false);
    const ScopedValue plain_walls(view_granite_lite, false);

    BorderedMap whole({floor_height, floor_width});
    for (int x = 0; x < floor_width; ++x) {
        for (int y = 0; y < floor_height; ++y) {
            const GridAppearance grid = grid_appearance(player_creature, {y, x}, pickup_mark_mode);
            const bool marked = keep_earlier_rule(reduced.at(scale.cell_of({y, x})).marked_object, grid.marked_object);
            whole.at({y, x}).look = grid.shown;
            whole.at({y, x}).priority = marked ? marked_object_priority : grid.grid_priority;
        }
    }
    return whole;
}

// A grid at the edge of the floor compares itself with the blank border cells, so `whole` needs
// its border for these lookups.
bool stands_out(const BorderedMap& whole, Pos pos) {
    const auto looks_alike = [&](Pos step) { return whole.at(pos + step).look == whole.at(pos).look; };
    return std::count_if(neighbour_steps.begin(), neighbour_steps.end(), looks_alike) < 5;
}

/// Each cell shows its most important grid; among equals, one that differs from its surroundings.
void shrink(const BorderedMap& whole, BorderedMap& reduced, const Scale& scale) {
    for (const Pos pos : floor_area()) {
        MapCell& cell = reduced.at(scale.cell_of(pos));
        std::uint8_t priority = whole.at(pos).priority;
        // The extra point breaks a tie once. If a cell holds 20, a distinct grid of 20 takes it
        // with 21, and later grids of 20 no longer tie.
        if (priority == cell.priority && stands_out(whole, pos)) ++priority;
        if (priority > cell.priority) {
            cell.look = whole.at(pos).look;
            cell.priority = priority;
        }
    }
}

void add_frame(BorderedMap& map) {
    for (const Pos pos : map.area_with_border()) {
        const bool top_or_bottom = pos.y < 0 || pos.y == map.size().y;
        const bool side = pos.x < 0 || pos.x == map.size().x;
        if (side) {
            map.at(pos).look.symbol = top_or_bottom ? '+' : '|';
        } else if (top_or_bottom) {
            map.at(pos).look.symbol = '-';
        }
    }
}

void draw_cells(const BorderedMap& map) {
    const std::optional<Colour> forced_colour = whole_map_colour(player_creature);
    for (int y = -1; y <= map.size().y; ++y) {
        // The border row -1 goes to screen row 0, hence the + 1. A row where the cursor cannot be
        // placed is skipped.
        if (!term_move_cursor(frame_column, y + 1)) continue;
        for (int x = -1; x <= map.size().x; ++x) {
            const Look look = map.at({y, x}).look;
            term_add_char_wide(forced_colour.value_or(look.colour), look.symbol);
        }
    }
}

void print_short_object_name(const object_record& object, int row) {
    if (player_creature.timed_hallucinating != 0) {
        put_text_at_default(0, row, cut_text("何か奇妙な物", object_name_width));
        return;
    }
    // Dropping this suffix leaves more of the narrow column for the part that tells the books
    // apart.
    const std::string name = replace_text(short_object_name(object), "の魔法書", "");
    put_text_at(0, row, tval_colours[index_of(object.tval) % tval_colours.size()], cut_text(name, object_name_width));
}

// Each row has space for one name, so the object with the earliest rule among its cells gets it.
// The blanks written first remove what stood there before.
void name_marked_objects(const BorderedMap& map) {
    for (int y = 0; y < map.size().y; ++y) {
        std::optional<MarkedObject> first;
        for (int x = 0; x < map.size().x; ++x) keep_earlier_rule(first, map.at({y, x}).marked_object);

        put_text_at_default(0, y + 1, std::string(object_name_width, ' '));
        if (first) print_short_object_name(*first->object, y + 1);
    }
}

/// The frame and the map inside it fill the screen from `frame_column` to the right edge, and from the top down to
/// the rows kept below it.
Pos draw_marked_map(PickupMarkMode pickup_mark_mode, int rows_below) {
    const TermSize screen = term_get_size();
    const int cell_width = bigtile_active ? 2 : 1;
    constexpr int frame_cells = 2;
    // On a screen of 80 by 24 with one row kept below, this gives 21 rows and 58 columns of cells.
    // With big tiles the frame takes four columns, which leaves (80 - 20 - 4) / 2 = 28.
    const Pos size = {screen.height - rows_below - frame_cells,
                      (screen.width - frame_column - frame_cells * cell_width) / cell_width};
    if (size.y < 1 || size.x < 1) return {};

    const Scale scale(size);
    BorderedMap reduced(size);
    shrink(survey_floor(reduced, scale, pickup_mark_mode), reduced, scale);
    add_frame(reduced);
    draw_cells(reduced);
    name_marked_objects(reduced);

    const Pos player_cell = scale.cell_of(player_creature.pos());
    // The + 1 steps over the frame. Cell (3, 10) is on screen row 4 and column 31, or column 42
    // with big tiles.
    return {player_cell.y + 1, frame_column + (player_cell.x + 1) * cell_width};
}

int read_key_at(Pos screen_pos) {
    term_move_cursor(screen_pos.x, screen_pos.y);
    return read_key();
}

Flags<PickupAction> actions_toggled_by(int key) {
    switch (key) {
    case 'M': return PickupAction::pick_up | PickupAction::ask;
    case 'N': return PickupAction::leave;
    case 'D': return PickupAction::pick_up | PickupAction::ask | PickupAction::leave;
    case 'K': return PickupAction::destroy;
    default: return {};
    }
}

void browse_marked_objects(Pos player_on_screen) {
    Flags<PickupAction> shown_actions;
    while (true) {
        put_text_at_default(1, term_get_size().height - prompt_rows,
                            "何かキーを押してください('M':拾う 'N':放置 'D':M+N 'K':壊すアイテムを表示)");
        const Flags<PickupAction> toggled = actions_toggled_by(read_key_at(player_on_screen));
        // A key without actions ends the browsing.
        if (toggled.none()) return;

        // A key adds its actions unless all of them are shown already, in which case it removes
        // them. After 'D', 'M' leaves only the objects to be left lying.
        shown_actions.set(toggled, !shown_actions.has_all(toggled));
        term_clear_all();
        // The flags are passed even when none is set, so monsters stay hidden after the first
        // toggle.
        player_on_screen = draw_marked_map(shown_actions, prompt_rows);
    }
}

} // namespace

Pos draw_reduced_map() {
    return draw_marked_map(std::nullopt, 0);
}

void view_map_command() {
    const SavedScreen saved_screen;
    clear_line_and_put_text(0, 0, "お待ち下さい...");
    // Puts the notice on the screen before the survey starts.
    term_refresh();
    term_clear_all();

    const Pos player_on_screen = draw_marked_map(std::nullopt, prompt_rows);
    // Without rules there is nothing to mark, and the overview map offers no browsing either, so
    // one key press ends the command.
    if (pickup_rule_list.empty() || overview_map_mode) {
        put_text_at_default(30, term_get_size().height - prompt_rows, "何かキーを押すとゲームに戻ります");
        read_key_at(player_on_screen);
    } else {
        browse_marked_objects(player_on_screen);
    }
}
