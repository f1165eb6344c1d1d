/*
 * Lets the player steer a cursor over the map and gives back the grid on which a select key was
 * pressed. `steer_cursor` reads keys in a loop: direction keys go through `move_map_cursor`, while
 * '<' and '>' hop through the known stair-like grids held by a `StairTour`. The stops are
 * collected once, before the first key, and only when `expand_list` is on. Picked or cancelled,
 * the top row is then erased and the panel returned to the creature.
 */
#include <vector>

#include "core/key_input.h"
#include "core/keymaps.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/partition_sort.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "game/panel.h"
#include "game/target/map_cursor.h"
#include "game/target/targeting.h"
#include "model/creature.h"
#include "model/options.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"

namespace {

constexpr TerrainFlags skipped_going_down = {Terrain::less, Terrain::quest_enter};
constexpr TerrainFlags skipped_going_up = {Terrain::more, Terrain::quest_exit};

bool is_stair_like_grid(Pos pos) {
    // The player's own grid always counts, and at distance 0 it sorts to the front. During
    // hallucination it is the only stop.
    if (pos == player_creature.pos()) return true;
    return player_creature.timed_hallucinating == 0 && cell_at(pos).info.has(CellInfo::remembered) &&
           feature_at(pos).flags.has_any(skipped_going_down | skipped_going_up);
}

std::vector<Pos> collect_stair_like_grids() {
    std::vector<Pos> grids;
    for (const Pos pos : inner_floor_area()) {
        if (is_stair_like_grid(pos)) grids.push_back(pos);
    }
    sort_with_hooks(grids, target_distance_compare_hook);
    return grids;
}

/// Leads the cursor from one known staircase to the next, and back to the viewer after the last.
class StairTour {
public:
    explicit StairTour(std::vector<Pos> stops) : stops_(std::move(stops)) {}

    bool empty() const { return stops_.empty(); }

    Pos next(creature_record& viewer, const TerrainFlags& skipped) {
        while (++current_ < std::ssize(stops_)) {
            const Pos stop = stops_[current_];
            if (feature_at(stop).flags.has_any(skipped)) continue;

            // Measures the offset from the panel's middle in half panels, rounded toward zero.
            // With 20 rows, a stop 15 rows down gives 30 / 20 = 1, and one 9 rows down gives 18 /
            // 20 = 0, which asks for no shift along that axis.
            const Pos offset = stop - panel_middle();
            const Pos shift = {2 * offset.y / panel_height(), 2 * offset.x / panel_width()};
            if (shift != Pos{}) shift_map_panel(shift);
            return stop;
        }
        // Index 0 is the player's own grid, to which the cursor now returns, so the next call goes
        // on from index 1.
        current_ = 0;
        return_panel_to(viewer);
        return viewer.pos();
    }

private:
    std::vector<Pos> stops_;
    int current_ = -1;
};

std::optional<Pos> steer_cursor(creature_record& creature) {
    StairTour stairs(expand_list ? collect_stair_like_grids() : std::vector<Pos>());
    Pos cursor = creature.pos();
    while (true) {
        if (is_on_panel(cursor)) move_cursor_to_grid(cursor);
        const int code = read_key();

        if (code == key::escape) return std::nullopt;
        if (is_one_of(code, ' ', '.', '0', '5', 't')) {
            // The creature's own grid cannot be picked; the key is ignored and the loop goes on.
            if (cursor != creature.pos()) return cursor;
        } else if (is_one_of(code, '>', '<')) {
            if (!stairs.empty()) cursor = stairs.next(creature, code == '>' ? skipped_going_down : skipped_going_up);
        } else if (const int direction = key_to_direction(code)) {
            move_map_cursor(cursor, direction, is_upper(code));
        }
    }
}

} // namespace

std::optional<Pos> pick_grid_with_cursor(creature_record& creature) {
    show_message("場所を選んでスペースキーを押して下さい。");
    message_line_pending = false;

    const std::optional<Pos> picked = steer_cursor(creature);
    erase_row(0);
    return_panel_to(creature);
    return picked;
}
