/*
 * Links the rooms by planning a tunnel from each centre to the one before it and carving that plan
 * before the next is made. Plans pass through the lists in level_build, which are emptied for each
 * tunnel. Junction doors wait until the last corridor is carved, so that their tests see the
 * finished walls.
 */
#include "world/generate/corridors.h"

#include <algorithm>

#include "world/current_dungeon.h"
#include "world/generate/doors.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/generate/tunnels.h"
#include "world/grid_terrain.h"

namespace {

constexpr int max_failed_tunnels = 2;

void shuffle_room_centres() {
    auto& centres = level_build.room_centres;
    // Each entry swaps with one at or before it, which makes every order equally likely.
    for (int i = 0; i < std::ssize(centres); ++i) std::swap(centres[i], centres[random_below(i + 1)]);
}

/// Only the walking digger can fail.
bool plan_tunnel(Pos from, Pos to) {
    level_build.tunnel_grids.clear();
    level_build.wall_piercings.clear();
    // With an l_value of 10, level 40 uses the walking digger one time in four, and levels up to
    // 10 always do.
    if (roll_die(current_level) <= current_dungeon().l_value) return dig_tunnel(from, to);
    build_tunnel_recursive(from, to, SegmentShape::bent, 2);
    return true;
}

void carve_planned_tunnel() {
    for (const Pos pos : level_build.tunnel_grids) {
        if (!is_open_liquid(feature_at(pos))) place_open_floor_grid(pos);
    }
    for (const Pos pos : level_build.wall_piercings) {
        place_open_floor_grid(pos);
        if (percent_chance(tunnel_door_chance) && !dungeon_has(DungeonFlag::no_doors)) put_random_door(pos, true);
    }
}

bool is_open_outside_rooms(Pos pos) {
    return !grid_has(pos, Terrain::wall) && !has_mark(pos, CellInfo::room_grid);
}

bool is_possible_doorway(Pos pos) {
    const auto leads_to_corridor = [pos](Pos step) {
        return is_open_outside_rooms(pos + step) && has_mark(pos + step, CellInfo::mark_floor);
    };
    const auto between_walls = [pos](Pos step) {
        return grid_has(pos - step, Terrain::wall) && grid_has(pos + step, Terrain::wall);
    };
    return std::ranges::count_if(side_steps, leads_to_corridor) >= 2 &&
           (between_walls({1, 0}) || between_walls({0, 1}));
}

} // namespace

bool connect_rooms() {
    shuffle_room_centres();
    int failures = 0;
    // Starting from the last centre closes the ring. There must be at least one room.
    Pos previous = level_build.room_centres.back();
    for (const Pos centre : level_build.room_centres) {
        // The first failure is tolerated, and whatever that plan had gathered is still carved; the
        // second one gives up the floor.
        if (!plan_tunnel(centre, previous) && ++failures >= max_failed_tunnels) return false;
        carve_planned_tunnel();
        previous = centre;
    }

    for (const Pos junction : level_build.door_grids) {
        for (const Pos step : side_steps) maybe_junction_door(junction + step);
    }
    return true;
}

void maybe_junction_door(Pos pos) {
    if (!is_inner_grid(pos) || !is_open_outside_rooms(pos)) return;
    if (percent_chance(junction_door_chance) && is_possible_doorway(pos) && !dungeon_has(DungeonFlag::no_doors)) {
        put_random_door(pos, false);
    }
}
