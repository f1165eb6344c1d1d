/*
 * Runs the look and target commands and keeps the current target in the globals `target_index` and
 * `target_pos`. `interactive_target` clears the target, lets a `TargetCursor` loop until a key
 * finishes it, then erases the top row and returns the panel. The cursor either sits on an entry
 * of `candidates_` or moves free over the grids; `free_` and an empty list decide which kind of
 * visit comes next. The candidates are collected again after the panel has moved.
 * `check_current_target` tests a stored target anew before it is used.
 */
#include "game/target/targeting.h"

#include <algorithm>

#include "core/command_state.h"
#include "core/key_input.h"
#include "core/keymaps.h"
#include "core/keys.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "game/panel.h"
#include "game/target/candidates.h"
#include "game/target/look.h"
#include "game/target/map_cursor.h"
#include "model/options.h"
#include "monster/monster_list.h"
#include "world/disturb.h"
#include "world/geometry.h"
#include "world/map/drawing.h"

namespace {

/// The cursor of the look and target commands. It hops between the candidates, or moves freely over the grids.
class TargetCursor {
public:
    TargetCursor(creature_record& viewer, TargetMode mode) : viewer_(viewer), mode_(mode), pos_(viewer.pos()) {
        collect();
    }

    void run() {
        while (!done_) {
            if (!free_ && !candidates_.empty()) {
                visit_candidate();
            } else {
                visit_grid();
            }
        }
    }

private:
    static bool is_select_key(int code) { return is_one_of(code, 't', '5', '0', '.'); }
    static bool is_quit_key(int code) { return is_one_of(code, key::escape, 'q'); }
    static bool is_next_key(int code) { return is_one_of(code, ' ', '*', '+'); }

    void collect() {
        candidates_ = collect_target_candidates(viewer_, mode_);
        // The new list may be shorter than the old one, so an index past its end starts over at
        // the first candidate.
        if (current_ >= std::ssize(candidates_)) current_ = 0;
    }

    int describe(TargetMode mode, std::string_view help) {
        if (mode_ != TargetMode::look) draw_target_path(viewer_, pos_);
        int code = key::none;
        while (code == key::none) code = describe_grid_for_look(viewer_, pos_, mode, help);
        // From the menu, Enter stands for the select key, which both kinds of visit know as 't'.
        return command_from_menu && code == key::enter ? 't' : code;
    }

    void choose(int index) {
        // Holds either a monster's list index or `target_is_grid`. Nothing else in the cursor sets
        // a target, so quitting leaves the zero from `interactive_target`.
        target_index = static_cast<std::int16_t>(index);
        target_pos = pos_;
        done_ = true;
    }

    void return_to_viewer() {
        return_panel_to(viewer_);
        collect();
        pos_ = viewer_.pos();
        free_ = true;
    }

    void visit_candidate() {
        pos_ = candidates_[current_];
        const creature_record* monster = monster_at(pos_);
        // A candidate that cannot be aimed at can still be looked at. The help line then leaves
        // out the select key, and pressing it only beeps.
        const bool can_aim = monster != nullptr && is_target_valid(viewer_, *monster);
        const int code = describe(mode_, can_aim ? "q止 t決 p自 o現 +次 -前" : "q止 p自 o現 +次 -前");

        if (is_quit_key(code)) {
            done_ = true;
        } else if (is_next_key(code) || code == '-') {
            step_through_list(code == '-' ? -1 : 1);
        } else if (is_select_key(code)) {
            if (!can_aim) return beep_and_discard_keys();
            track_monster_health(monster->list_index);
            choose(monster->list_index);
        } else if (code == 'p') {
            return_to_viewer();
        } else if (code == 'o') {
            free_ = true;
        } else if (code != 'm') {
            const int direction = key_to_direction(code);
            if (direction == 0) return beep_and_discard_keys();
            hop(direction);
        }
    }

    void step_through_list(int step) {
        const int count = static_cast<int>(candidates_.size());
        const int next = current_ + step;
        // Adding `count` keeps the remainder from being negative: with 5 candidates, a step of -1
        // from index 0 gives (-1 + 5) % 5 = 4. The count is not zero, as `run` visits a candidate
        // only when there is one.
        current_ = (next + count) % count;
        // A value other than `next` means that the index wrapped round an end of the list. Without
        // `expand_list` that ends the command.
        if (current_ != next && !expand_list) done_ = true;
    }

    /// Scrolls as far as it takes to find a candidate in that direction. When there is none, the cursor is set free.
    void hop(int direction) {
        const auto first_row = panel_first_row;
        const auto first_col = panel_first_col;

        std::optional<int> next = next_candidate_in_direction(candidates_, pos_, direction);
        // The list must be collected after each shift, before it is searched again. The loop ends
        // when `shift_map_panel` reports that nothing moved.
        while (!next && shift_map_panel(direction_steps[direction])) {
            collect();
            next = next_candidate_in_direction(candidates_, pos_, direction);
        }
        if (next) {
            current_ = *next;
            return;
        }

        // Undoes the scrolling of the failed search. The bounds must be right again before
        // `move_map_cursor` runs, since it tests the cursor against the panel.
        panel_first_row = first_row;
        panel_first_col = first_col;
        recompute_panel_bounds();
        redraw_moved_panel(viewer_);
        free_ = true;
        move_map_cursor(pos_, direction, false);
        // The list still belongs to the last panel searched, so it is collected again even if the
        // move did not shift the panel.
        collect();
    }

    void visit_grid() {
        // Describes in look mode even while targeting, so space steps through the lines about this
        // grid.
        const int code = describe(TargetMode::look, "q止 t決 p自 m近 +次 -前");

        if (is_quit_key(code)) {
            done_ = true;
        } else if (is_select_key(code)) {
            choose(target_is_grid);
        } else if (code == 'p') {
            return_to_viewer();
        } else if (is_next_key(code) || is_one_of(code, '-', 'm')) {
            go_to_nearest_candidate();
        } else if (code != 'o') {
            const int direction = key_to_direction(code);
            if (direction == 0) return beep_and_discard_keys();
            // `free_` is still false when an empty list led here. Without this line, candidates
            // found after a shift would pull the cursor away from where the player has just moved
            // it.
            free_ = true;
            if (move_map_cursor(pos_, direction, is_upper(code))) collect();
        }
    }

    void go_to_nearest_candidate() {
        if (candidates_.empty()) return;
        // Of several equally near candidates the first in the list wins. Clearing `free_` below
        // makes the next pass visit it.
        const auto nearest =
            std::ranges::min_element(candidates_, {}, [&](Pos pos) { return grid_distance(pos_, pos); });
        current_ = static_cast<int>(nearest - candidates_.begin());
        free_ = false;
    }

    creature_record& viewer_;
    TargetMode mode_;
    Pos pos_;
    std::vector<Pos> candidates_;
    int current_ = 0;
    bool free_ = false;
    bool done_ = false;
};

} // namespace

bool is_target_valid(const creature_record& creature, const creature_record& monster) {
    if (!monster_exists(monster) || creature.timed_hallucinating != 0 || !monster.is_visible) return false;
    // The creature's own mount passes without the projection test.
    return monster.list_index == creature.mount_index || projection_reaches(creature.pos(), monster.pos());
}

bool check_current_target() {
    // Zero means no target. A negative value counts as a target without any monster, and
    // `target_pos` stays as it was chosen.
    if (target_index <= 0) return target_index != 0;

    const creature_record& monster = monster_list[target_index];
    // The target is refused but not cleared, so it counts again once the monster can be seen and
    // reached.
    if (!is_target_valid(player_creature, monster)) return false;
    // Follows a monster that has moved since it was chosen.
    target_pos = monster.pos();
    return true;
}

bool interactive_target(creature_record& creature, TargetMode mode) {
    // Cleared for looking too, so a look that ends without a choice drops the former target.
    target_index = 0;
    TargetCursor(creature, mode).run();

    erase_row(0);
    return_panel_to(creature);
    return target_index != 0;
}
