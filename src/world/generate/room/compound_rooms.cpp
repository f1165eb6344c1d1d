/*
 * Builds rooms that consist of two rectangles: two that overlap, two that cross, or one inside the
 * other. Each builder rolls its measures, asks for space and returns false before anything is
 * drawn if there is none; then it lays floor and walls and furnishes the middle. Furnishings draw
 * over what is already there, so floor comes first, then walls, then doors, and they place
 * everything relative to the centre.
 */
#include "world/generate/room/compound_rooms.h"

#include "core/random.h"
#include "object/drop.h"
#include "world/generate/doors.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/generate/level_stairs.h"
#include "world/generate/room/room_drawing.h"
#include "world/generate/room/room_space.h"
#include "world/generate/room/vault_contents.h"

namespace {

Area reaching(Pos centre, Pos reach) {
    return {centre - reach, centre + reach};
}

/// The wall of each is open where it crosses the other.
void lay_joined_rooms(Area a, Area b, bool lit) {
    // Each pass has to finish for both rooms before the next begins. If one room were completed
    // first, the wall of the second would cut through its floor; with the insides drawn last, the
    // walls vanish where the rooms overlap.
    for (const Area inside : {a, b}) lay_room_floor(widened(inside, 1), lit);
    for (const Area inside : {a, b}) draw_ring(widened(inside, 1), place_outer_wall_grid);
    for (const Area inside : {a, b}) draw_area(inside, place_floor_grid);
}

// Every side lies 1 to 10 grids from the centre, so two such areas around one centre always share
// it and are connected.
Area roll_area_around(Pos centre) {
    const int up = roll_die(10);
    const int down = roll_die(10);
    const int left = roll_die(10);
    const int right = roll_die(10);
    return {centre - Pos{up, left}, centre + Pos{down, right}};
}

// The middle of a cross room.

void add_treasure_cell(Pos centre) {
    // The ring fills the block where the arms cross and leaves a single grid, the centre, to be
    // stocked.
    const Area ring = Area::around(centre, 1);
    draw_ring(ring, place_inner_wall_grid);
    place_secret_door(random_door_place(ring, centre));
    stock_small_inner_room(centre);
}

/// Narrows the four arms to one grid, sometimes a secret door, where they leave the middle.
void pinch_arms(Pos centre) {
    for (const Pos step : side_steps) {
        // Swapping row and column turns the step by a right angle. For the step {1, 0} the walls
        // go to {2, -1} and {2, 1}, and {2, 0} stays open between them.
        const Pos sideways = {step.x, step.y};
        place_inner_wall_grid(centre + step * 2 - sideways);
        place_inner_wall_grid(centre + step * 2 + sideways);
    }
    if (!one_in(3)) return;
    // One kind is rolled for all four doors, so that they match.
    const DoorKind kind = random_door_kind();
    for (const Pos step : side_steps) place_secret_door(centre + step * 2, kind);
}

// The rolls are chained, so the chances shrink: 9 in 27 for pinched arms, 6 for a plus of walls, 4
// for a single pillar and 8 for nothing.
void maybe_add_small_obstacle(Pos centre) {
    if (one_in(3)) {
        pinch_arms(centre);
    } else if (one_in(3)) {
        place_inner_wall_grid(centre);
        for (const Pos step : side_steps) place_inner_wall_grid(centre + step);
    } else if (one_in(3)) {
        place_inner_wall_grid(centre);
    }
}

// The inner room of a large room. The furnishings have one size: in a small room they reach through its walls.

struct InnerRoom {
    Pos centre;
    // The rectangle whose outermost grids are the wall itself; `inside` is one grid smaller on
    // each side.
    Area wall;

    Area inside() const { return widened(wall, -1); }
    Pos beside_centre(int columns) const { return centre + Pos{0, columns}; }
    void add_door() const { place_secret_door(random_door_place(wall, centre)); }
};

void furnish_lair(const InnerRoom& room) {
    room.add_door();
    place_vault_monsters(1, room.centre);
}

// Two doors guard the prize: a secret one in the wall of the room, then a locked one in the cell
// around the centre. The prize is an object four times in five, otherwise a staircase.
void furnish_locked_cell(const InnerRoom& room) {
    room.add_door();
    const Area ring = Area::around(room.centre, 1);
    draw_ring(ring, place_inner_wall_grid);
    place_locked_door(random_door_place(ring, room.centre));
    place_vault_monsters(random_between(3, 5), room.centre);
    if (percent_chance(80)) {
        place_random_object(room.centre);
    } else {
        put_random_stairs(room.centre);
    }
    place_room_traps(random_between(3, 5), room.centre, {4, 10});
}

/// Two closets, one on either side of the middle pillar.
void add_closets(const InnerRoom& room) {
    const DoorKind kind = random_door_kind();
    // The middle pillar already fills columns -1 to 1 of this ring, so what remains inside is one
    // row of three grids on each side, columns 2 to 4 and their mirror image.
    draw_ring(reaching(room.centre, {1, 5}), place_inner_wall_grid);
    // Each closet opens through its top or bottom wall, rolled separately. Column 3 stays free
    // even when an outer pillar at distance 5 covers columns 4 to 6.
    for (const int side : {-3, 3}) place_secret_door(room.centre + Pos{random_choice({-1, 1}), side}, kind);
    for (const int side : {-2, 2}) place_vault_monsters(roll_die(2), room.beside_centre(side));
    for (const int side : {-2, 2}) {
        if (one_in(3)) place_random_object(room.beside_centre(side));
    }
}

// The middle pillar has to stand before the closets are added, since it is the wall that divides
// them.
void furnish_pillars(const InnerRoom& room) {
    room.add_door();
    draw_area(Area::around(room.centre, 1), place_inner_wall_grid);
    if (one_in(2)) {
        const int distance = random_between(5, 6);
        for (const int side : {-distance, distance}) {
            draw_area(Area::around(room.beside_centre(side), 1), place_inner_wall_grid);
        }
    }
    if (one_in(3)) add_closets(room);
}

void furnish_chequers(const InnerRoom& room) {
    room.add_door();
    for (const Pos pos : room.inside()) {
        // Leaves floor grids that touch only at their corners. The parity is that of the level
        // coordinates, so the position of the room decides whether its centre is wall or floor.
        if ((pos.y + pos.x) % 2 != 0) place_inner_wall_grid(pos);
    }
    for (const int side : {-5, 5}) place_vault_monsters(roll_die(3), room.beside_centre(side));
    for (const int side : {-3, 3}) place_room_traps(roll_die(3), room.beside_centre(side), {2, 8});
    place_vault_objects(room.centre, 3);
}

/// The doors of the four compartments, either in the top and bottom walls or in the sides.
std::array<Pos, 4> roll_compartment_doors(const InnerRoom& room) {
    const auto [first, last] = room.wall;
    const Pos centre = room.centre;
    if (percent_chance(50)) {
        // The offset is never 0, because the dividing wall meets the outer wall there. With the
        // centre in column 40 and an offset of 4, the doors are in columns 36 and 44 of both
        // walls, one for each compartment.
        const int offset = roll_die(10);
        return corners_of({{first.y, centre.x - offset}, {last.y, centre.x + offset}});
    }
    const int offset = roll_die(3);
    return {{{centre.y + offset, first.x},
             {centre.y - offset, first.x},
             {centre.y + offset, last.x},
             {centre.y - offset, last.x}}};
}

// The dividing walls get no doors, so each compartment is entered through its own door in the
// outer wall. The four lairs lie one to a compartment.
void furnish_compartments(const InnerRoom& room) {
    const DoorKind kind = random_door_kind();
    for (const Pos pos : room.inside()) {
        if (pos.y == room.centre.y || pos.x == room.centre.x) place_inner_wall_grid(pos);
    }
    for (const Pos door : roll_compartment_doors(room)) place_secret_door(door, kind);
    place_vault_objects(room.centre, random_between(3, 4));
    for (const Pos lair : {Pos{1, -4}, {1, 4}, {-1, -4}, {-1, 4}})
        place_vault_monsters(roll_die(4), room.centre + lair);
}

// The entries must share one signature, since one is drawn at random and called with the room.
constexpr std::array inner_room_furnishings = {furnish_lair, furnish_locked_cell, furnish_pillars, furnish_chequers,
                                               furnish_compartments};

} // namespace

bool build_overlapping_rooms() {
    // An area reaches at most 10 grids from the centre and its wall 11, which makes 23 and fits
    // within 25.
    const std::optional<Pos> centre = find_room_space(25, 25);
    if (!centre) return false;

    const bool lit = roll_room_light();
    const Area a = roll_area_around(*centre);
    const Area b = roll_area_around(*centre);
    show_building_note("[OverLapping Room]");
    lay_joined_rooms(a, b, lit);
    show_building_note("[Success!]");
    return true;
}

bool build_cross_room() {
    const Pos reach = {random_between(3, 9), random_between(3, 9)};
    // Twice the reach plus the centre is the floor, and two more grids are the walls: a reach of 3
    // takes 9.
    const std::optional<Pos> centre = find_room_space(2 * reach.y + 3, 2 * reach.x + 3);
    if (!centre) return false;

    const bool lit = roll_room_light();
    const Area upright = reaching(*centre, {reach.y, 1});
    const Area across = reaching(*centre, {1, reach.x});
    show_building_note("[Closs Room(%d,%d-%d,%d)]", across.first.x, across.first.y, across.last.x, across.last.y);
    lay_joined_rooms(upright, across, lit);

    // Both arms are three grids wide, so they cross in the 3 by 3 block around the centre. A roll
    // of 0 leaves it plain.
    switch (random_below(4)) {
    case 1: draw_area(Area::around(*centre, 1), place_inner_wall_grid); break;
    case 2: add_treasure_cell(*centre); break;
    case 3: maybe_add_small_obstacle(*centre); break;
    }
    return true;
}

bool build_large_room() {
    const int width = random_between(10, 50);
    const int height = random_between(10, 50);
    const std::optional<Pos> centre = find_room_space(height + 2, width + 2);
    if (!centre) return false;

    const bool lit = roll_room_light();
    const Area inside = reaching(*centre, {height / 2, width / 2});
    show_building_note("[Large Room(%d,%d-%d,%d)]", inside.first.x, inside.first.y, inside.last.x, inside.last.y);
    lay_room(inside, lit);

    // One grid in from the edge of the floor, which leaves the corridor. The wall must be drawn
    // before the furnishing, which sets its doors into it.
    const InnerRoom room = {*centre, widened(inside, -1)};
    draw_ring(room.wall, place_inner_wall_grid);
    random_choice(inner_room_furnishings)(room);
    return true;
}
