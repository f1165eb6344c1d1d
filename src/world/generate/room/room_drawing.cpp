/*
 * Holds drawing steps shared by room builders, from the roll for light and rectangular rooms to
 * the small closed cell, whose ring must be drawn before its door and floor.
 */
#include "world/generate/room/room_drawing.h"

#include "object/drop.h"
#include "world/current_dungeon.h"
#include "world/generate/doors.h"
#include "world/generate/grid_building.h"
#include "world/generate/room/vault_contents.h"

bool roll_room_light() {
    // On level 5 the rolls 5 to 25 light the room, 21 of 25.
    return current_level <= roll_die(25) && !dungeon_has(DungeonFlag::darkness);
}

void lay_room_floor(Area area, bool lit) {
    for (const Pos pos : area) {
        if (!is_on_floor(pos)) continue;
        place_floor_grid(pos);
        cell_at(pos).info |= CellInfo::room_grid;
        if (lit) cell_at(pos).info |= CellInfo::glowing;
    }
}

void lay_room(Area inside, bool lit) {
    // The floor is laid under the wall ring too, so the wall must come second or it would be
    // overwritten with floor.
    lay_room_floor(widened(inside, 1), lit);
    draw_ring(widened(inside, 1), place_outer_wall_grid);
}

Pos random_door_place(Area ring, Pos centre) {
    return random_choice<Pos>(
        {{ring.first.y, centre.x}, {ring.last.y, centre.x}, {centre.y, ring.first.x}, {centre.y, ring.last.x}});
}

void build_small_inner_room(Pos centre) {
    draw_ring(Area::around(centre, 1), place_inner_wall_grid);
    place_secret_door(centre + random_choice(side_steps));
    place_open_floor_grid(centre);
}

void stock_small_inner_room(Pos centre) {
    place_random_object(centre);
    place_vault_monsters(random_between(3, 4), centre);
    place_room_traps(random_between(2, 4), centre, {4, 4});
}

void place_room_traps(int count, Pos centre, Pos spread) {
    for (int i = 0; i < count; ++i) place_vault_trap(centre, spread);
}
