/*
 * Changes in bulk what the player knows of the current floor. The two revealing passes visit the
 * inner grids, skip those that look like walls and treat the block of nine around each of the
 * rest, so a wall is reached only through an open neighbour. Flags on cells and objects are
 * written directly, while the screen and the monsters are left to a requested redraw and to bits
 * in `update_word`.
 */
#include "world/sight/mapping.h"

#include "model/creature.h"
#include "model/object_list.h"
#include "model/options.h"
#include "world/current_dungeon.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"

namespace {

/// Mapping shows open grids and the walls beside them, but not the rock behind.
bool is_mapped_from(Pos pos) {
    return is_inner_grid(pos) && !apparent_feature_at(pos).has(Terrain::wall);
}

void remember_landmark(Pos pos) {
    if (apparent_feature_at(pos).has(Terrain::remember)) cell_at(pos).info |= CellInfo::remembered;
}

void enlighten_grid(Pos pos, bool glow) {
    Flags<CellInfo>& info = cell_at(pos).info;
    if (glow) info |= CellInfo::glowing;
    // Grids that already glowed count too, even when `glow` is false. With any other setting of
    // the two options, only landmarks are kept, by the call below.
    if (info.has(CellInfo::glowing) && view_perma_grids && !view_torch_grids) info |= CellInfo::remembered;
    remember_landmark(pos);
}

} // namespace

void map_surroundings(creature_record& viewer, int radius) {
    // Integer division: 30 becomes 10, and a radius below 3 becomes 0, which leaves the viewer's
    // own grid as the only centre.
    if (dungeon_has(DungeonFlag::darkness)) radius /= 3;

    for (const Pos centre : inner_floor_area()) {
        if (grid_distance(viewer.pos(), centre) > radius || !is_mapped_from(centre)) continue;
        for (const Pos pos : Area::around(centre, 1)) remember_landmark(pos);
    }
    request_map_redraw();
}

void light_whole_level(creature_record& viewer, bool no_glow) {
    for (object_record& object : LiveObjects{}) {
        if (object.holder == 0) object.marks |= ObjectMark::seen;
    }

    const bool glow = !no_glow && !dungeon_has(DungeonFlag::darkness);
    for (const Pos centre : inner_floor_area()) {
        if (!is_mapped_from(centre)) continue;
        for (const Pos pos : Area::around(centre, 1)) enlighten_grid(pos, glow);
    }

    viewer.update_word |= Update::monsters;
    request_map_redraw();
    // Has to follow the loop, which may just have set the glow on the viewer's own grid.
    end_hiding_on_glowing_grid(viewer);
}

void forget_whole_level(creature_record& viewer) {
    for (const Pos pos : floor_area()) {
        Flags<CellInfo>& info = cell_at(pos).info;
        info.clear(CellInfo::remembered);
        if (is_inner_grid(pos)) info = info.without(CellInfo::trap_detected) | CellInfo::unsafe;
    }
    for (object_record& object : LiveObjects{}) {
        // Drops every mark except `carried`, which stays only where it was already set.
        if (object.holder == 0) object.marks &= ObjectMark::carried;
    }

    viewer.update_word |= Update::forget_view | Update::forget_light | Update::view | Update::light |
                          Update::monster_light | Update::monsters;
    request_map_redraw();
}
