/*
 * Carves two kinds of room out of rock by comparing each grid's distance from a centre with a
 * rolled radius. Both builders roll shape and light first, then ask for space, and return false
 * before laying a grid when there is none. The outer wall is traced only after the floor is laid,
 * and the crypt's inner room comes last.
 */
#include "world/generate/room/round_rooms.h"

#include "world/current_dungeon.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/generate/room/outline.h"
#include "world/generate/room/room_drawing.h"
#include "world/generate/room/room_space.h"
#include "world/geometry.h"

namespace {

/// Always lit down to `sure_level`, and ever more rarely below it.
bool roll_light(int sure_level) {
    // On level 10 with a sure level of 5, a roll of 1 to 5 lights the room, so half of them are
    // lit.
    return roll_die(current_level) <= sure_level && !dungeon_has(DungeonFlag::darkness);
}

/// The edge of the box is rock whatever the shape gave it.
void hollow_out_crypt(Pos centre, int radius, WarpMetric metric) {
    const Area box = Area::around(centre, radius);
    const Area inside = widened(box, -1);
    for (const Pos pos : box) {
        cell_at(pos).info.clear(CellInfo::room_grid);
        if (warped_distance(centre, pos, metric) < radius || grid_distance(centre, pos) < 3) {
            place_floor_grid(pos);
        } else {
            place_extra_grid(pos);
        }
        // This comes last so that it overrides floor laid by the test above, which at radius 1 or
        // 2 would otherwise reach the edge.
        if (!inside.contains(pos)) place_extra_grid(pos);
    }
}

bool is_all_floor(Area area) {
    for (const Pos pos : area) {
        if (!has_mark(pos, CellInfo::mark_floor)) return false;
    }
    return true;
}

} // namespace

bool build_circular_room() {
    const bool lit = roll_light(15);
    const int radius = random_below(23);
    const std::optional<Pos> centre = find_room_space(2 * radius + 1, 2 * radius + 1);
    if (!centre) return false;

    const Area box = Area::around(*centre, radius);
    for (const Pos pos : box) {
        // Grids farther than the radius plus one, in the corners of the box, are left as they
        // were.
        const int distance = grid_distance(*centre, pos);
        if (distance < radius) {
            place_floor_grid(pos);
        } else if (distance <= radius + 1) {
            place_extra_grid(pos);
        }
    }
    trace_outer_wall(*centre, lit, box);
    return true;
}

bool build_crypt() {
    const WarpMetric metric = {random_between(-15, 16), roll_die(16), roll_die(16), random_between(-15, 16)};
    const bool lit = roll_light(5);
    const int radius = roll_die(9);
    const std::optional<Pos> centre = find_room_space(2 * radius + 3, 2 * radius + 3);
    if (!centre) return false;

    hollow_out_crypt(*centre, radius, metric);
    trace_outer_wall(*centre, lit, Area::around(*centre, radius + 1));
    // The inner room needs a full 5 by 5 floor. Radius 1 or 2 can't give one, because the edge of
    // the box is extra grid.
    if (is_all_floor(Area::around(*centre, 2)) && one_in(2)) {
        build_small_inner_room(*centre);
        stock_small_inner_room(*centre);
    }
    show_building_note("[Crypt]");
    return true;
}
