#include "world/flow.h"

#include <array>
#include <cstddef>

#include "model/creature.h"
#include "model/player_turn.h"
#include "world/grid_terrain.h"
#include "world/sight/view.h"
#include "world/temp_grid_list.h"

namespace {

constexpr int max_flow_distance = 32;
constexpr int closed_door_cost = 4;

/// Stamps are bytes, so the clock and every stamp are set back before they overflow.
constexpr int scent_clock_limit = 254;
constexpr int scent_setback = 128;

/// What is added to the clock around the player.
constexpr int no_scent = -1;
constexpr int scent_radius = 2;
constexpr std::array<std::array<int, 5>, 5> scent_pattern = {{
    {no_scent, 0, 0, 0, no_scent},
    {0, 1, 1, 1, 0},
    {0, 1, 2, 1, 0},
    {0, 1, 1, 1, 0},
    {no_scent, 0, 0, 0, no_scent},
}};

/// Where the player stood when the flow was last computed.
Pos flow_centre;
int scent_clock = 0;

bool carries_traces(Pos pos) {
    return grid_has(pos, Terrain::move) || feature_is_closed_door(cell_at(pos).f_idx);
}

/// Lowers a flow value, of which 0 means none. True when it changed.
bool improve(std::uint8_t& value, int candidate) {
    if (value != 0 && value <= candidate) return false;
    value = static_cast<std::uint8_t>(candidate);
    return true;
}

void spread_flow_from(Pos from) {
    const grid_cell& source = cell_at(from);
    for (const Pos step : neighbour_steps) {
        const Pos pos = from + step;
        if (pos == flow_centre || !is_on_floor(pos) || !carries_traces(pos)) continue;

        grid_cell& cell = cell_at(pos);
        const int step_cost = feature_is_closed_door(cell.f_idx) ? closed_door_cost : 1;
        const bool cheaper = improve(cell.cost, source.cost + step_cost);
        const bool nearer = improve(cell.dist, source.dist + 1);
        if ((cheaper || nearer) && source.dist + 1 < max_flow_distance) temp_grid_list.push_back(pos);
    }
}

void advance_scent_clock() {
    if (++scent_clock < scent_clock_limit) return;

    for (const Pos pos : floor_area()) {
        std::uint8_t& when = cell_at(pos).when;
        when = when > scent_setback ? when - scent_setback : 0;
    }
    scent_clock -= scent_setback;
}

} // namespace

void update_flow_map(const creature_record& target) {
    if (!temp_grid_list.empty()) return;

    // The old map leads monsters to a place from which they can see the runner.
    if (running_state != 0 && is_inner_grid(flow_centre) && cell_at(flow_centre).info.has(CellInfo::in_view)) return;

    for (const Pos pos : floor_area()) cell_at(pos).cost = cell_at(pos).dist = 0;
    flow_centre = target.pos();

    temp_grid_list.push_back(flow_centre);
    for (std::size_t next = 0; next < temp_grid_list.size(); ++next) spread_flow_from(temp_grid_list[next]);
    temp_grid_list.clear();
}

void update_scent_map() {
    advance_scent_clock();

    const Area around = Area::around(player_creature.pos(), scent_radius);
    for (const Pos pos : around) {
        const int strength = scent_pattern[pos.y - around.first.y][pos.x - around.first.x];
        if (strength == no_scent || !is_inner_grid(pos) || !carries_traces(pos) || !grid_in_view(pos)) continue;
        cell_at(pos).when = static_cast<std::uint8_t>(scent_clock + strength);
    }
}

void clear_flow_and_scent() {
    for (const Pos pos : floor_area()) {
        grid_cell& cell = cell_at(pos);
        cell.cost = cell.dist = cell.when = 0;
    }
}
