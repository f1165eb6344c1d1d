/*
 * Draws single grids for the floor builders, changing feature and mark together. The place
 * functions go through build_grid, which holds the bounds check and the removal of a monster.
 * Stairs and scattering later judge a grid by its mark, so a stroke must leave the mark that fits
 * its terrain.
 */
#include "world/generate/grid_building.h"

#include "monster/monster_list.h"
#include "world/current_dungeon.h"
#include "world/feature_change.h"

void build_grid(Pos pos, int feature, Flags<CellInfo> marks) {
    if (!is_on_floor(pos)) return;
    grid_cell& cell = cell_at(pos);
    cell.f_idx = feature;
    cell.set_building_mark(marks);
    if (creature_record* monster = monster_at(pos)) delete_monster_record(*monster);
}

void place_floor_grid(Pos pos) {
    build_grid(pos, random_floor_feature(), CellInfo::mark_floor);
}

void place_extra_grid(Pos pos) {
    build_grid(pos, random_fill_wall_feature(), CellInfo::mark_extra);
}

void place_inner_wall_grid(Pos pos) {
    build_grid(pos, inner_wall_feature, CellInfo::mark_inner);
}

void place_outer_wall_grid(Pos pos) {
    build_grid(pos, outer_wall_feature, CellInfo::mark_outer);
}

void place_solid_wall_grid(Pos pos) {
    build_grid(pos, solid_wall_feature, CellInfo::mark_solid);
}

void place_vault_wall_grid(Pos pos) {
    build_grid(pos, diggable_form_of(outer_wall_feature), CellInfo::mark_outer | CellInfo::mark_vault);
}

void place_vault_safe_solid_grid(Pos pos) {
    // Read before build_grid, which puts mark_solid in place of mark_vault.
    const bool of_vault = has_mark(pos, CellInfo::mark_vault);
    build_grid(pos, of_vault ? diggable_form_of(solid_wall_feature) : solid_wall_feature, CellInfo::mark_solid);
}

void place_open_floor_grid(Pos pos) {
    // build_grid would keep the mimic. This access comes before its bounds check, so the grid must
    // be on the floor.
    cell_at(pos).mimic = 0;
    place_floor_grid(pos);
}

void set_floor_if_extra(Pos pos) {
    if (is_inner_grid(pos) && has_mark(pos, CellInfo::mark_extra) && !has_mark(pos, CellInfo::room_grid)) {
        place_floor_grid(pos);
    }
}

void mark_as_vault_room(Pos pos) {
    if (is_on_floor(pos)) cell_at(pos).info |= CellInfo::room_grid | CellInfo::vault_grid;
}

FeatureId diggable_form_of(int feature) {
    // Both flags must hold: a permanent feature that is no wall comes back unchanged.
    const bool permanent_wall = f_info[feature].flags.has_all({Terrain::wall, Terrain::permanent});
    return permanent_wall ? feature_after_action(feature, Terrain::unperm) : feature;
}

Pos random_grid_in(Area area) {
    // Braces are evaluated from left to right, which fixes the order of the two draws.
    return {random_between(area.first.y, area.last.y), random_between(area.first.x, area.last.x)};
}
