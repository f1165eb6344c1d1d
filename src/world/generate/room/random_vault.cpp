/*
 * Picks a size and a kind of vault, reserves space for it and draws it. The builders here lay
 * walls and floor around the centre, mark vault grids and call fill_treasure last. Doorways are
 * cut after the walls, because add_vault_doorway decides by the marks that the drawing has left on
 * the map. The maze, checkerboard and castle kinds are passed on to other builders.
 */
#include "world/generate/room/random_vault.h"

#include <algorithm>
#include <vector>

#include "world/current_dungeon.h"
#include "world/generate/doors.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/generate/room/castle_vault.h"
#include "world/generate/room/maze_vault.h"
#include "world/generate/room/outline.h"
#include "world/generate/room/room_drawing.h"
#include "world/generate/room/room_space.h"
#include "world/generate/room/vault_contents.h"
#include "world/geometry.h"

namespace {

/// Puts a secret door into a straight piece of outer wall that has floor on both sides.
void add_vault_doorway(Pos pos) {
    if (!has_mark(pos, CellInfo::mark_outer)) return;
    const auto lies_between = [pos](Pos step, CellInfo mark) {
        return has_mark(pos - step, mark) && has_mark(pos + step, mark);
    };
    for (const Pos through : {Pos{1, 0}, Pos{0, 1}}) {
        // Swapping the two parts turns {1, 0} into {0, 1}, so this step runs along the wall while
        // `through` crosses it.
        const Pos along = {through.x, through.y};
        if (!lies_between(through, CellInfo::mark_floor) || !lies_between(along, CellInfo::mark_outer)) continue;
        place_secret_door(pos);
        place_solid_wall_grid(pos - along);
        place_solid_wall_grid(pos + along);
    }
}

/// The vaults draw the column of a place before its row.
Pos random_place_in(Area area) {
    const int x = random_between(area.first.x, area.last.x);
    return {random_between(area.first.y, area.last.y), x};
}

/// A grid inside the box that is not next to its top or left side.
Pos random_inner_place(Area box) {
    return random_place_in({box.first + Pos{2, 2}, box.last - Pos{1, 1}});
}

void add_random_doorways(Area box) {
    for (int i = 0; i < 500; ++i) add_vault_doorway(random_inner_place(box));
}

/// Walls run where two bubbles are about equally near.
bool lies_in_bubble(Pos pos, const std::vector<Pos>& centres) {
    std::vector<int> distances;
    for (const Pos centre : centres) distances.push_back(grid_distance(pos, centre));
    std::ranges::sort(distances);
    // Distances of 5 and 7 give wall, 5 and 8 give floor. Within 2 grids of a centre it is floor
    // at any rate. At least two centres are needed, since the second distance is read.
    return distances[1] - distances[0] > 2 || distances[0] < 3;
}

void build_bubble_vault(Pos centre, int height, int width) {
    show_building_note("Bubble Vault");
    const Area box = centred_area(centre, height, width);
    const Area inside = widened(box, -1);

    std::vector<Pos> centres;
    while (centres.size() < 10) {
        const Pos pos = random_inner_place(box);
        // A repeated centre would make the two smallest distances equal around it and wall up its
        // bubble but for the core. The box needs at least ten inner places, or the loop would not
        // end.
        if (std::ranges::find(centres, pos) == centres.end()) centres.push_back(pos);
    }
    for (const Pos pos : box) {
        if (inside.contains(pos) && lies_in_bubble(pos, centres)) {
            place_floor_grid(pos);
        } else {
            place_vault_wall_grid(pos);
        }
        mark_as_vault_room(pos);
    }
    add_random_doorways(box);
    fill_treasure(inside, roll_die(5));
}

/// The walls of earlier rooms stay standing inside it.
void build_vault_room(Pos corner, Pos opposite) {
    if (corner.y == opposite.y || corner.x == opposite.x) return;
    const Area room = {{std::min(corner.y, opposite.y), std::min(corner.x, opposite.x)},
                       {std::max(corner.y, opposite.y), std::max(corner.x, opposite.x)}};
    draw_ring(room, place_vault_wall_grid);
    for (const Pos pos : widened(room, -1)) {
        if (has_mark(pos, CellInfo::mark_extra)) place_floor_grid(pos);
    }
    draw_area(room, mark_as_vault_room);
}

void build_room_vault(Pos centre, int height, int width) {
    show_building_note("Room Vault");
    const Area box = centred_area(centre, height, width);
    for (const Pos pos : box) {
        place_extra_grid(pos);
        // The rock between the rooms stays without the vault mark. build_vault_room marks its own
        // grids afterwards, so this has to come first.
        cell_at(pos).info.clear(CellInfo::vault_grid);
    }

    // Offsets are even and at least 2, so parallel walls of two rooms either coincide or leave at
    // least one grid between them. A size of 13 gives 2, 4 and so on up to 12.
    const auto roll_offset = [](int size) { return 2 * roll_die(size / 2); };
    for (int i = 0; i < 10; ++i) {
        const int left = roll_offset(width);
        const int right = roll_offset(width);
        const int top = roll_offset(height);
        const int bottom = roll_offset(height);
        build_vault_room(box.first + Pos{top, left}, box.first + Pos{bottom, right});
    }
    add_random_doorways(box);
    fill_treasure(widened(box, -1), random_between(6, 10));
}

void build_cave_vault(Pos centre, int height, int width) {
    show_building_note("Cave Vault");
    const Area box = symmetric_area(centre, height, width);
    carve_cave_room(centre, box.last - centre, false);
    draw_area(box, mark_as_vault);
    fill_treasure(widened(box, -1), roll_die(5));
}

void hollow_out_target(Pos centre, int radius, WarpMetric metric) {
    const Area box = Area::around(centre, radius);
    for (const Pos pos : box) {
        // trace_outer_wall passes over grids that carry the room mark; left on the centre, it
        // would end the trace at once.
        cell_at(pos).info.clear(CellInfo::room_grid);
        mark_as_vault(pos);
        if (widened(box, -1).contains(pos) && warped_distance(centre, pos, metric) < radius) {
            place_floor_grid(pos);
        } else {
            place_extra_grid(pos);
        }
    }
    trace_outer_wall(centre, false, widened(box, 1));
}

/// A ring at half the radius, a cross, and a cell in the middle.
void draw_target_walls(Pos centre, int radius, WarpMetric metric) {
    for (const Pos pos : Area::around(centre, radius / 2)) {
        if (warped_distance(centre, pos, metric) == radius / 2) place_inner_wall_grid(pos);
    }
    for (const Pos arm : {Pos{0, radius}, Pos{radius, 0}})
        draw_area({centre - arm, centre + arm}, place_inner_wall_grid);
    draw_ring(Area::around(centre, 1), place_inner_wall_grid);
    // The cross runs through the centre, so the floor there is put back last.
    place_floor_grid(centre);
}

void build_target_vault(Pos centre, int height, int width) {
    // Braced values are evaluated from left to right, which fixes the order of the four draws. The
    // dice give at least 1, as the divisors `h2` and `h3` need.
    const WarpMetric metric = {random_between(-15, 16), roll_die(16), roll_die(32), random_between(-15, 16)};
    show_building_note("Target Vault");
    const int radius = std::min(height, width) / 2;
    hollow_out_target(centre, radius, metric);
    draw_target_walls(centre, radius, metric);

    // For a radius of 6 this is 2, so places 2 and 5 steps out are tried, on either side of half
    // the radius. add_vault_doorway leaves a place alone if the marks there do not fit.
    const int near = (radius - 2) / 4 + 1;
    for (const Pos step : side_steps) {
        add_vault_doorway(centre + step * near);
        add_vault_doorway(centre + step * (radius / 2 + near));
    }
    fill_treasure(Area::around(centre, radius), random_between(4, 6));
}

LakeKind element_of_level() {
    if (current_level < 25) return LakeKind::rubble;
    if (current_level < 50) return LakeKind::forest;
    return current_level < 75 ? LakeKind::water_ring : LakeKind::lava_ring;
}

void build_elemental_vault(Pos centre, int height, int width) {
    show_building_note("Elemental Vault");
    const Area box = symmetric_area(centre, height, width);
    pour_vault_lake(centre, box.last - centre, element_of_level());
    draw_area(box, mark_as_vault);

    const Pos span = box.last - box.first;
    // Spans of 12 and 12 give 144 / 50 = 2 rooms. They may overlap, as no place is remembered.
    for (int rooms = span.y * span.x / 50; rooms > 0; --rooms) {
        // A small room reaches one grid around its centre, so these margins keep its walls off the
        // border of the box.
        build_small_inner_room(random_place_in({box.first + Pos{2, 2}, box.last - Pos{3, 3}}));
    }
    fill_treasure(widened(box, -1), roll_die(5));
}

/// Of fifteen draws the elemental vault has one, and every other kind two.
VaultKind roll_vault_kind() {
    constexpr int kind_count = 8;
    while (true) {
        // Rolls 0 to 6 and 8 to 14 fall on the first seven kinds and only 7 on the last, so the
        // order of the enum sets the odds. Where caves are forbidden, 5 of the 15 rolls are drawn
        // again.
        const auto kind = static_cast<VaultKind>(random_below(15) % kind_count);
        const bool cave_like = is_one_of(kind, VaultKind::bubbles, VaultKind::cave, VaultKind::elemental);
        if (!cave_like || !dungeon_has(DungeonFlag::no_cave)) return kind;
    }
}

} // namespace

// A kind without a case here builds nothing. A new one also needs a higher `kind_count` in
// roll_vault_kind.
void build_vault_of_kind(VaultKind kind, Pos centre, int height, int width) {
    switch (kind) {
    case VaultKind::bubbles: return build_bubble_vault(centre, height, width);
    case VaultKind::rooms: return build_room_vault(centre, height, width);
    case VaultKind::cave: return build_cave_vault(centre, height, width);
    case VaultKind::maze: return build_maze_vault(centre, height, width, true);
    case VaultKind::checkerboard: return build_checkerboard_vault(centre, height, width);
    case VaultKind::castle: return build_castle_vault(centre, height, width);
    case VaultKind::target: return build_target_vault(centre, height, width);
    case VaultKind::elemental: return build_elemental_vault(centre, height, width);
    }
}

bool build_random_vault() {
    const int width = random_between(13, 32);
    const int height = random_between(13, 32);
    // Space is reserved for one row and one column more than the vault's size. On failure nothing
    // has been drawn or reserved yet.
    const std::optional<Pos> centre = find_room_space(height + 1, width + 1);
    if (!centre) return false;

    build_vault_of_kind(roll_vault_kind(), *centre, height, width);
    return true;
}
