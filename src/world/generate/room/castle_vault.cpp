/*
 * Builds a castle by dividing a floored rectangle again and again into keeps, halves and walled
 * rooms. `build_castle_room` rolls a layout for a part, and the builder it picks hands smaller
 * parts back to it until one is too narrow and is walled up. The builders draw only walls and
 * openings, so the floor has to be laid before they start.
 */
#include "world/generate/room/castle_vault.h"

#include "core/random.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/generate/room/vault_contents.h"

namespace {

enum class Layout { keep, split_across, split_down, room };

/// No wall can divide a part whose corners lie closer than this.
constexpr int least_span = 3;

/// `power` grows with the nesting and shrinks with every split.
void build_castle_room(Area part, int power);

// One less than the number of rows and columns, because both corners belong to the part.
Pos span_of(Area part) {
    return part.last - part.first;
}

// A keep needs a power below 3 and spans of at least 13. A castle that starts at 4 can still get
// one, since a split brings it to 2. From 10 up a walled room may come at any size; below that,
// only where both spans are under 8.
Layout roll_layout(Pos span, int power) {
    if (power < 3 && span.y > 12 && span.x > 12) return Layout::keep;
    if (power >= 10) return random_choice({Layout::split_across, Layout::split_down, Layout::room});
    if (roll_die(10) > 2 && span.y < 8 && span.x < 8) return Layout::room;
    return random_choice({Layout::split_across, Layout::split_down});
}

void wall_up(Area part) {
    // Stops one short of the last row and column, which stay as they were.
    draw_area({part.first, part.last - Pos{1, 1}}, place_inner_wall_grid);
}

void build_walled_room(Area part, int power) {
    const Pos span = span_of(part);
    if (span.y < least_span || span.x < least_span) return wall_up(part);

    const Area wall = widened(part, -1);
    draw_ring(wall, place_inner_wall_grid);
    // Keeps the door off the corners: a part with rows 0 to 8 has its wall on rows 1 to 7, and the
    // door falls on rows 2 to 6.
    const int door_row = wall.first.y + roll_die(span.y - 3);
    place_floor_grid({door_row, one_in(2) ? wall.first.x : wall.last.x});
    build_castle_room(widened(part, -2), power + 3);
}

void build_curtain_wall(Area part) {
    draw_ring(part, place_outer_wall_grid);
    if (one_in(2)) {
        const int y = random_between(part.first.y + 1, part.last.y);
        for (const int x : {part.first.x, part.last.x}) place_floor_grid({y, x});
    } else {
        const int x = random_between(part.first.x + 1, part.last.x);
        for (const int y : {part.first.y, part.last.y}) place_floor_grid({y, x});
    }
}

void build_keep(Area part, int power) {
    build_curtain_wall(part);
    const auto [first, last] = part;
    const Pos span = span_of(part);
    // Each line of the keep stays within a third of its side. With the smallest span, 13, top and
    // bottom move in by 4 at most, which leaves 5 or more between them.
    const int top = first.y + roll_die(span.y / 3);
    const int bottom = last.y - roll_die(span.y / 3);
    const int left = first.x + roll_die(span.x / 3);
    const int right = last.x - roll_die(span.x / 3);

    build_castle_room({{first.y + 1, first.x + 1}, {top, last.x - 1}}, power + 1);
    build_castle_room({{bottom, first.x + 1}, {last.y, last.x - 1}}, power + 1);
    build_castle_room({{top + 1, first.x + 1}, {bottom - 1, left}}, power + 3);
    build_castle_room({{top + 1, right}, {bottom - 1, last.x - 1}}, power + 3);
    // The ring of a walled room lies one grid inside its part, so the tower wall starts on the
    // first row and column that the four strips around it leave free.
    build_walled_room({{top, left}, {bottom, right}}, power + 2);
}

void split_part(Area part, int Pos::*axis, int power) {
    if (span_of(part).*axis < least_span) return wall_up(part);

    Area near = part;
    Area far = part;
    // The near part gets at least three grids and the far part at least one. At the least span of
    // 3 the only cut is after the third grid, so a smaller span would leave nothing to draw from.
    near.last.*axis = random_between(part.first.*axis + 2, part.last.*axis - 1);
    far.first.*axis = near.last.*axis + 1;
    build_castle_room(near, power - 2);
    build_castle_room(far, power - 2);
}

void build_castle_room(Area part, int power) {
    switch (roll_layout(span_of(part), power)) {
    case Layout::keep: return build_keep(part, power);
    case Layout::split_across: return split_part(part, &Pos::x, power);
    case Layout::split_down: return split_part(part, &Pos::y, power);
    case Layout::room: return build_walled_room(part, power);
    }
}

} // namespace

void build_castle_vault(Pos centre, int height, int width) {
    show_building_note("Castle Vault");
    const Area grounds = symmetric_area(centre, height, width);
    draw_area(grounds, place_floor_grid);
    draw_area(grounds, mark_as_vault_room);

    // Leaves a ring of floor around the castle.
    const Area castle = widened(grounds, -1);
    build_castle_room(castle, roll_die(5));
    fill_treasure(castle, roll_die(3));
}
