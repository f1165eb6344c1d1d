/*
 * Runs the player along one step per call, choosing the way from what the map shows. `run_command`
 * sets the step counter and `advance_run` starts the run; later calls with direction 0 continue
 * it, first asking `run_should_stop`, which also steers. The state between calls lies in the
 * `run_` flags and the player's run fields, which `run_start` must have filled before a run can go
 * on.
 */
#include "game/move/run.h"

#include "core/command_state.h"
#include "core/message.h"
#include "creature/action.h"
#include "creature/bonuses.h"
#include "game/move/heading.h"
#include "game/move/movement.h"
#include "game/target/direction_prompt.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "monster/monster_list.h"
#include "object/object_list.h"
#include "world/disturb.h"
#include "world/grid_terrain.h"
#include "world/sight/seeing.h"

namespace {

constexpr int default_run_length = 1000;

// The sides of the runner, as turns for `turned_direction`.
constexpr int left = 1;
constexpr int right = -1;

/// False in a corridor, whose bends the run follows.
bool run_open_area = false;
/// A wall has been seen on that side.
bool run_break_left = false;
bool run_break_right = false;
/// The run began on the kind of ground that runs otherwise avoid.
bool run_ignore_avoid = false;

creature_record& player = player_creature;

// Grids off the floor or not yet remembered count as open. Ground to avoid counts as wall even
// though it can be entered, and a closed door that cannot be entered does not.
bool run_sees_wall(Pos pos) {
    if (!is_on_floor(pos) || !cell_at(pos).info.has(CellInfo::remembered)) return false;

    const FeatureId feature = apparent_feature(cell_at(pos));
    const Feature& look = f_info[feature];
    if (creature_can_enter_feature(feature, {}, player)) {
        if (look.has(Terrain::avoid_run) && !run_ignore_avoid) return true;
        if (look.has(Terrain::move) || look.has(Terrain::can_fly)) return false;
    }
    return !look.has(Terrain::door);
}

bool run_sees_wall(Pos from, int direction) {
    return run_sees_wall(step_from(from, direction));
}

bool run_sees_nothing(Pos from, int direction) {
    const Pos pos = step_from(from, direction);
    return !is_on_floor(pos) || (!cell_at(pos).info.has(CellInfo::remembered) && !player_sees_grid(player, pos));
}

// `next` is the step to take; `previous` is the heading around which the following look is
// centred. They differ at corners.
void steer(int next, int previous) {
    player.run_direction = static_cast<std::int16_t>(next);
    player.run_previous_direction = static_cast<std::int16_t>(previous);
}

// `near` is a wall diagonally ahead of the player, `deep` one diagonally ahead of the first step's
// grid. For direction 6 and the left side, that is direction 9 from either grid.
enum class SideWall { none, near, deep };

SideWall wall_beside_first_step(int direction, int side) {
    const int aslant = turned_direction(direction, side);
    if (run_sees_wall(player.pos(), aslant)) return SideWall::near;
    return run_sees_wall(step_from(player.pos(), direction), aslant) ? SideWall::deep : SideWall::none;
}

void run_start(int direction) {
    const Pos destination = step_from(player.pos(), direction);
    player.run_start_y = player.pos_y;
    player.run_start_x = player.pos_x;
    run_ignore_avoid = grid_has(destination, Terrain::avoid_run);
    steer(direction, direction);

    const SideWall left_wall = wall_beside_first_step(direction, left);
    const SideWall right_wall = wall_beside_first_step(direction, right);
    run_break_left = left_wall != SideWall::none;
    run_break_right = right_wall != SideWall::none;
    // Walls on both sides make a corridor; one open side is enough for open ground.
    run_open_area = !run_break_left || !run_break_right;
    if (run_open_area || left_wall == right_wall) return;

    // The corridor is entered at an angle, so the run pretends to have come along it.
    if (is_diagonal(direction)) {
        // Heading 9 with the left wall deep and the right one near, the run pretends to have come
        // along 6; the other way round, along 8.
        steer(direction, turned_direction(direction, left_wall == SideWall::deep ? right : left));
    } else if (run_sees_wall(destination, direction)) {
        // Only if the way is blocked beyond the first grid. Heading 6 with the left wall near, the
        // bend must go right, so the heading becomes 2 and the next look covers 1, 2 and 3.
        steer(direction, turned_direction(direction, 2 * (left_wall == SideWall::near ? right : left)));
    }
}

bool may_run_past(const Feature& feature) {
    if (!feature.has(Terrain::notice)) return true;
    // Noticed ground that lacks `move` stops the run, before the options get a say.
    if (!feature.has(Terrain::move)) return false;

    if (find_ignore_doors && feature.has(Terrain::door) && feature.has(Terrain::close)) return true;
    if (find_ignore_stairs && feature.has(Terrain::stairs)) return true;
    if (feature.has(Terrain::lava) && (player.immune_fire || player.is_invulnerable())) return true;
    return feature.has(Terrain::water) && feature.has(Terrain::deep) &&
           (player.can_fly || player.can_swim || player.carried_weight <= carrying_capacity(player));
}

bool is_worth_stopping_for(Pos pos) {
    const creature_record* monster = monster_at(pos);
    if (monster != nullptr && monster->is_visible) return true;
    if (objects_at(pos).find([](const object_record& object) { return object.marks.has(ObjectMark::seen); })) {
        return true;
    }
    // Terrain counts only once remembered, and by its apparent feature, so a disguised grid does
    // not give itself away by stopping the run.
    return cell_at(pos).info.has(CellInfo::remembered) && !may_run_past(apparent_feature_at(pos));
}

/// In the open a run goes straight on, for as long as what lies to either side stays the same.
bool open_area_goes_on(int heading) {
    const int spread = newly_adjacent_spread(heading);
    const auto is_wall = [&](int turn) { return run_sees_wall(player.pos(), turned_direction(heading, turn)); };

    // Walls are noted for both sides before any is judged, so the second loop knows both.
    for (int turn = 1; turn <= spread; ++turn) {
        if (is_wall(turn * left)) run_break_left = true;
        if (is_wall(turn * right)) run_break_right = true;
    }
    for (int turn = 1; turn <= spread; ++turn) {
        // An open grid on a side that had a wall is a gap, and a wall while the other side has one
        // too means a corridor begins; both stop the run. A first wall on one side alone is simply
        // followed.
        if (is_wall(turn * left) ? run_break_right : run_break_left) return false;
        if (is_wall(turn * right) ? run_break_left : run_break_right) return false;
    }
    return true;
}

/// Two adjacent ways lead on. `outside` is the direction away from the bend.
bool round_corner(int straight, int diagonal, int outside) {
    // Steps straight into the corner but keeps the diagonal as heading, so the next look takes in
    // the bend.
    steer(straight, diagonal);
    if (!find_cut) return true;

    const Pos corner = step_from(player.pos(), straight);
    // Known walls ahead of the corner and on its outside prove there is nothing else there, so it
    // can be cut with one diagonal step.
    if (run_sees_wall(corner, straight) && run_sees_wall(corner, outside)) {
        steer(diagonal, diagonal);
        return true;
    }
    // With nothing known beyond, the run goes on to find out; otherwise this may be a junction,
    // and it stops.
    return run_sees_nothing(corner, straight) && run_sees_nothing(corner, diagonal);
}

/// False at a dead end or a junction.
bool follow_corridor(int heading) {
    const int spread = newly_adjacent_spread(heading);
    std::vector<int> ways;
    // Goes from right to left, so of two adjacent ways the second lies one eighth to the left of
    // the first. Ways 6 and 9 give straight 6, diagonal 9 and outside 3.
    for (int turn = -spread; turn <= spread; ++turn) {
        const int direction = turned_direction(heading, turn);
        if (!run_sees_wall(player.pos(), direction)) ways.push_back(direction);
    }

    if (ways.size() == 1) {
        steer(ways[0], ways[0]);
        return true;
    }
    if (ways.size() != 2 || turned_direction(ways[0], left) != ways[1]) return false;
    return is_diagonal(ways[1]) ? round_corner(ways[0], ways[1], turned_direction(ways[0], right))
                                : round_corner(ways[1], ways[0], turned_direction(ways[1], left));
}

/// Also chooses the direction of the next step.
bool run_should_stop() {
    if (notice_leaving_detected_area(player)) return true;

    const int heading = player.run_previous_direction;
    const int spread = newly_adjacent_spread(heading);
    for (int turn = -spread; turn <= spread; ++turn) {
        if (is_worth_stopping_for(step_from(player.pos(), turned_direction(heading, turn)))) return true;
    }

    const bool goes_on = run_open_area ? open_area_goes_on(heading) : follow_corridor(heading);
    // Needed in the open above all, where only the sides have been looked at so far.
    return !goes_on || run_sees_wall(player.pos(), player.run_direction);
}

} // namespace

void run_command() {
    if (player.timed_confused != 0) return show_message("混乱していて走れない！");
    end_action_in_form(player);

    if (const std::optional<int> direction = ask_direction(player)) {
        running_state = command_repeat_count > 0 ? command_repeat_count : default_run_length;
        advance_run(*direction);
    }
}

void advance_run(int direction) {
    if (direction != 0) {
        // Lets the first test refuse real obstacles but not ground that runs avoid; `run_start`
        // then sets the flag by the grid ahead.
        run_ignore_avoid = true;
        if (run_sees_wall(player.pos(), direction)) {
            show_message("その方向には走れません。");
            return disturb_player(player, false);
        }
        run_start(direction);
    } else if (run_should_stop()) {
        return disturb_player(player, false);
    }

    // Counted down before stepping: a run set to 5 takes at most four steps, as the fifth call
    // reaches 0 and ends it.
    if (--running_state <= 0) {
        running_state = 0;
        return;
    }
    command_energy = normal_action_energy;
    walk_one_step(player, player.run_direction, false, false);

    // A run around a pillar would never end.
    if (player.pos() == Pos{player.run_start_y, player.run_start_x}) {
        // Also reached when the first step left the player in place, for example because it became
        // an attack.
        player.run_start_y = player.run_start_x = 0;
        disturb_player(player, false);
    }
}
