/*
 * Builds rectangular rooms: a size is rolled without walls, space is sought with walls, and the
 * room is laid before anything is put in it. The simple room then gets curtains, at most one kind
 * of inner furnishing and perhaps an engraving, in that order, so later pieces replace earlier
 * ones. The trap room stays bare and hides one trap near its middle.
 */
#include "world/generate/room/simple_rooms.h"

#include "core/random_line.h"
#include "core/text.h"
#include "world/current_dungeon.h"
#include "world/generate/doors.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/generate/room/room_drawing.h"
#include "world/generate/room/room_space.h"

namespace {

constexpr int smallest_side = 3;

/// Without the walls.
struct RoomSize {
    int height = smallest_side;
    int width = smallest_side;
};

// Each side is the smallest side plus two draws from 0 to bound - 1, so middling sizes are
// commonest. A bound of 10 gives 3 to 21.
RoomSize roll_room_size(int bound) {
    RoomSize size;
    for (int draws = 0; draws < 2; ++draws) {
        size.height += random_below(bound);
        size.width += random_below(bound);
    }
    return size;
}

std::optional<Pos> find_space_for(RoomSize size) {
    // One more grid on each side leaves room for the walls.
    return find_room_space(size.height + 2, size.width + 2);
}

FeatureId closed_curtain() {
    return door_features(DoorKind::curtain).closed;
}

void hang_curtains(Area inside) {
    draw_ring(inside, [](Pos pos) { build_grid(pos, closed_curtain(), {}); });
}

void add_pillars(Area inside) {
    for (const Pos pos : inside) {
        const Pos offset = pos - inside.first;
        // In a 3 by 3 room this fills the four corners and leaves the centre open.
        if (offset.y % 2 == 0 && offset.x % 2 == 0) place_inner_wall_grid(pos);
    }
}

void add_corner_pillars(Area inside) {
    // Needs at least six rows and six columns: rows 10 to 14 are refused, rows 10 to 15 are not.
    if (inside.first.y + 4 >= inside.last.y || inside.first.x + 4 >= inside.last.x) return;
    for (const Pos corner : corners_of(widened(inside, -1))) place_inner_wall_grid(corner);
}

void add_ragged_edge(Area inside) {
    const auto [first, last] = inside;
    // Starts two grids from the corner and takes every second grid, so corners stay open and a
    // side of 3 gets none.
    for (int y = first.y + 2; y <= last.y - 2; y += 2) {
        place_inner_wall_grid({y, first.x});
        place_inner_wall_grid({y, last.x});
    }
    for (int x = first.x + 2; x <= last.x - 2; x += 2) {
        place_inner_wall_grid({first.y, x});
        place_inner_wall_grid({last.y, x});
    }
}

void add_divider(Area inside, Pos centre) {
    const bool curtain = roll_curtain(2, 128);
    const bool across = roll_die(100) < 50;
    const Area line = across ? Area{{centre.y, inside.first.x}, {centre.y, inside.last.x}}
                             : Area{{inside.first.y, centre.x}, {inside.last.y, centre.x}};
    for (const Pos pos : line) build_grid(pos, curtain ? closed_curtain() : inner_wall_feature, CellInfo::mark_inner);

    // No tunnel may enter where the divider meets the wall.
    const Pos step = across ? Pos{0, 1} : Pos{1, 0};
    place_solid_wall_grid(line.first - step);
    place_solid_wall_grid(line.last + step);

    // The door must follow the line, which also covers the centre and would overwrite it.
    put_random_door(centre, true);
    if (curtain) cell_at(centre).f_idx = closed_curtain();
}

void maybe_furnish(Area inside, Pos centre) {
    // Each roll is made only when those before it failed, so about 87 rooms in 100 stay
    // unfurnished.
    if (one_in(20)) {
        add_pillars(inside);
    } else if (one_in(20)) {
        add_corner_pillars(inside);
    } else if (one_in(50)) {
        add_ragged_edge(inside);
    } else if (one_in(50)) {
        add_divider(inside, centre);
    }
}

void engrave_rumour(Pos pos) {
    if (const auto rumour = random_japanese_line_from_file("rumors_j.txt")) {
        engravings.set(pos, cut_text(*rumour, Engravings::max_length));
    }
}

FeatureId roll_room_trap() {
    // Never met above level 31 and certain from level 60. On level 45, 15 of the 30 possible rolls
    // pass. Otherwise the three lesser traps are equally likely.
    if (current_level >= random_between(31, 60)) return terrain_trap_armageddon;
    if (one_in(3)) return terrain_trap_piranha;
    return one_in(2) ? terrain_trap_acid_flow : terrain_trap_poison_flow;
}

} // namespace

bool build_simple_room() {
    const bool curtained = roll_curtain(48, 512);
    RoomSize size = roll_room_size(10);
    std::optional<Pos> centre = find_space_for(size);
    if (!centre) {
        // A failed search is repeated once with the smallest room, 3 by 3, before giving up.
        size = {};
        centre = find_space_for(size);
    }
    if (!centre) return false;

    const Area inside = centred_area(*centre, size.height, size.width);
    lay_room(inside, roll_room_light());
    // In a room 3 grids wide or high the ring would leave only a single line inside it.
    if (curtained && size.height > smallest_side && size.width > smallest_side) hang_curtains(inside);
    maybe_furnish(inside, *centre);
    if (one_in(2)) engrave_rumour(*centre);
    return true;
}

bool build_trap_room() {
    const RoomSize size = roll_room_size(8);
    const std::optional<Pos> centre = find_space_for(size);
    if (!centre) return false;
    lay_room(centred_area(*centre, size.height, size.width), roll_room_light());

    const FeatureId trap = roll_room_trap();
    // A side of 3 gives a spread of 0 and a side of 17 gives 4, so the trap stays well away from
    // the walls of a large room.
    const Pos spread = {size.height / 4, size.width / 4};
    grid_cell& cell = cell_at(random_grid_in({*centre - spread, *centre + spread}));
    // The old feature becomes the mimic, so the grid goes on looking like the floor it was.
    cell.mimic = std::exchange(cell.f_idx, trap);
    show_building_note("%sの部屋(バグ頻発？)", f_info[trap].name);
    return true;
}
