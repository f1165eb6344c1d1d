#include "game/move/travel.h"

#include <algorithm>
#include <cstdlib>
#include <queue>

#include "core/command_state.h"
#include "core/keys.h"
#include "core/message.h"
#include "game/move/heading.h"
#include "game/move/movement.h"
#include "game/target/targeting.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "monster/monster_list.h"
#include "world/disturb.h"
#include "world/grid_terrain.h"
#include "world/sight/seeing.h"

namespace {

constexpr int longest_travel = 255;

/// The cost of a grid without a route. It is added to the cost of a grid that is reached only through walls.
constexpr int unreached = 9999;

Pos travel_target;
/// The direction of the last step.
int travel_direction = 0;
/// The steps from each grid to the target.
std::array<std::array<int, max_floor_width>, max_floor_height> travel_costs;

creature_record& player = player_creature;

int& cost_at(Pos pos) {
    return travel_costs[pos.y][pos.x];
}

int cost_toward(int direction) {
    return cost_at(step_from(player.pos(), direction));
}

/// Rock, rubble or a hidden door.
bool is_solid(Pos pos) {
    return grid_has(pos, Terrain::wall) || grid_has(pos, Terrain::can_dig) ||
           (grid_has(pos, Terrain::door) && cell_at(pos).mimic != 0);
}

bool blocks_travel(Pos pos) {
    return is_solid(pos) || (!grid_has(pos, Terrain::move) && grid_has(pos, Terrain::can_fly) && !player.can_fly);
}

void reset_travel_costs() {
    for (const Pos pos : floor_area()) cost_at(pos) = unreached;
}

/// From a target inside rock, the flow runs through the rock until it first meets open ground.
void compute_travel_flow(Pos target) {
    std::queue<Pos> frontier;
    bool in_wall = !grid_has(target, Terrain::move);

    const auto travel_flow_visit = [&](Pos pos, int cost) {
        if (!is_inner_grid(pos) || cost_at(pos) != unreached) return;
        if (!blocks_travel(pos)) {
            in_wall = false;
        } else if (!in_wall) {
            return;
        }
        cost_at(pos) = cost % unreached + (in_wall ? unreached : 0);
        frontier.push(pos);
    };

    travel_flow_visit(target, 0);
    for (; !frontier.empty(); frontier.pop()) {
        const Pos pos = frontier.front();
        // The clamp keeps a route of `unreached` steps or more from looking like no route, or a short one.
        const int cost = std::min(cost_at(pos) % unreached + 1, unreached - 1);
        for (const Pos step : neighbour_steps) travel_flow_visit(pos + step, cost);
    }
}

/// Straight along the longer axis; diagonal only when both are equally long.
int rough_direction(Pos offset) {
    const auto step_along = [](int own, int other) {
        return std::abs(own) < std::abs(other) ? 0 : std::clamp(own, -1, 1);
    };
    return offset_to_direction({step_along(offset.y, offset.x), step_along(offset.x, offset.y)});
}

bool travel_should_stop(int heading) {
    const auto leads_closer = [](int direction) { return cost_toward(direction) < cost_at(player.pos()); };
    if (std::ranges::none_of(neighbour_directions, leads_closer)) return true;
    if (notice_leaving_detected_area(player)) return true;

    if (player.timed_blind != 0 || creature_grid_unseen(player)) {
        show_message("目が見えない！");
        return true;
    }
    const int spread = newly_adjacent_spread(heading);
    for (int turn = -spread; turn <= spread; ++turn) {
        const creature_record* monster = monster_at(step_from(player.pos(), turned_direction(heading, turn)));
        if (monster != nullptr && monster->is_visible) return true;
    }
    return false;
}

/// Of equally good directions, the last one taken is kept.
int cheapest_direction() {
    int best = travel_direction;
    for (int direction = 1; direction <= 9; ++direction) {
        if (direction != direction_here && cost_toward(direction) < cost_toward(best)) best = direction;
    }
    return best;
}

} // namespace

void travel_command() {
    const std::optional<Pos> target = pick_grid_with_cursor(player);
    if (!target) return;
    if (target == player.pos()) return show_message("すでにそこにいます！");
    if (cell_at(*target).info.has(CellInfo::remembered) && is_solid(*target)) {
        return show_message("そこには行くことができません！");
    }

    travel_target = *target;
    reset_travel_costs();
    compute_travel_flow(travel_target);
    travel_active = longest_travel;
    travel_direction = rough_direction(travel_target - player.pos());
}

void advance_travel() {
    const int steps_left = travel_active;
    player.run_previous_direction = static_cast<std::int16_t>(travel_direction);
    if (travel_should_stop(travel_direction)) {
        if (steps_left == longest_travel) show_message("道筋が見つかりません！");
        return disturb_player(player, false);
    }

    command_energy = normal_action_energy;
    const int direction = cheapest_direction();
    if (!easy_open && feature_is_closed_door(cell_at(step_from(player.pos(), direction)).f_idx)) {
        return disturb_player(player, false);
    }

    travel_direction = direction;
    walk_one_step(player, direction, always_pickup, easy_disarm);

    // What merely disturbs the step, such as an object underfoot, does not end the journey.
    const bool is_over = player.pos() == travel_target || queued_command_key != key::none || player.leaving_floor;
    travel_active = is_over ? 0 : steps_left - 1;
}
