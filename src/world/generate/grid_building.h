#pragma once

#include "model/grid.h"
#include "model/terrain.h"

// The strokes that a floor is drawn with while it is being built.

/// Gives a grid a feature and building marks in place of its own, and removes the monster on it.
/// Its other bits and its mimic stay. A grid that is not on the floor is left alone.
void build_grid(Pos pos, int feature, Flags<CellInfo> marks);

// The same with the current dungeon's terrain.
void place_floor_grid(Pos pos);
void place_extra_grid(Pos pos);
void place_inner_wall_grid(Pos pos);
void place_outer_wall_grid(Pos pos);
void place_solid_wall_grid(Pos pos);

/// An outer wall that can always be dug.
void place_vault_wall_grid(Pos pos);

/// Never makes the wall of a vault permanent.
void place_vault_safe_solid_grid(Pos pos);

/// Floor that looks like floor, whatever the grid was disguised as.
void place_open_floor_grid(Pos pos);

/// Turns untouched rock outside the rooms into floor.
void set_floor_if_extra(Pos pos);

/// Gives a grid the bits of a room and of a vault's interior.
void mark_as_vault_room(Pos pos);

/// The feature itself, or for a permanent wall its like that can be dug.
FeatureId diggable_form_of(int feature);

inline bool has_mark(Pos pos, Flags<CellInfo> any_of) {
    return cell_at(pos).info.has(any_of);
}

inline void mark_as_vault(Pos pos) {
    cell_at(pos).info |= CellInfo::vault_grid;
}

/// Floor that a builder has dug, with no object and no monster on it.
inline bool is_bare_built_floor(Pos pos) {
    const grid_cell& cell = cell_at(pos);
    return cell.info.has(CellInfo::mark_floor) && cell.first_object == 0 && cell.monster_index == 0;
}

/// Water or lava that can be entered; tunnels and streamers pass it by.
inline bool is_open_liquid(const Feature& feature) {
    return feature.has(Terrain::move) && feature.flags.has_any({Terrain::water, Terrain::lava});
}

/// West, east, north and south.
inline constexpr std::array<Pos, 4> side_steps = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

/// The row is drawn before the column.
Pos random_grid_in(Area area);

/// An even height or width reaches one grid farther up or left than down or right.
constexpr Area centred_area(Pos centre, int height, int width) {
    return {centre - Pos{height / 2, width / 2}, centre + Pos{(height - 1) / 2, (width - 1) / 2}};
}

/// Reaches half of the height and of the width to either side, so an even size gains a grid.
constexpr Area symmetric_area(Pos centre, int height, int width) {
    const Pos extent = {height / 2, width / 2};
    return {centre - extent, centre + extent};
}

/// Larger by `margin` on every side; smaller for a negative one.
constexpr Area widened(Area area, int margin) {
    return {area.first - Pos{margin, margin}, area.last + Pos{margin, margin}};
}

constexpr std::array<Pos, 4> corners_of(Area area) {
    return {{area.first, {area.first.y, area.last.x}, {area.last.y, area.first.x}, area.last}};
}

template <typename Stroke>
void draw_area(Area area, Stroke stroke) {
    for (const Pos pos : area) stroke(pos);
}

/// Draws the outermost grids of an area: its top and bottom rows, then its sides.
template <typename Stroke>
void draw_ring(Area area, Stroke stroke) {
    for (int x = area.first.x; x <= area.last.x; ++x) {
        stroke(Pos{area.first.y, x});
        stroke(Pos{area.last.y, x});
    }
    for (int y = area.first.y + 1; y < area.last.y; ++y) {
        stroke(Pos{y, area.first.x});
        stroke(Pos{y, area.last.x});
    }
}
