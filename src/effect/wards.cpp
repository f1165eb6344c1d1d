/*
 * Lays a glyph, a rune or a mirror over the floor under a creature by setting the cell's mimic.
 * The public functions differ only in the feature they hand to one shared helper, which either
 * changes and redraws the grid or refuses with a message.
 */
#include "effect/wards.h"

#include "core/message.h"
#include "model/creature.h"
#include "model/fixed_features.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"

namespace {

bool place_ward(const creature_record& creature, FeatureId ward) {
    const Pos pos = creature.pos();
    grid_cell& cell = cell_at(pos);
    if (!grid_has(pos, Terrain::floor) || cell.first_object != 0 || cell.info.has(CellInfo::placed_feature)) {
        show_message("床上のアイテムが呪文を跳ね返した。");
        return false;
    }

    // Marks the grid as taken, so the test above refuses another ward here.
    cell.info |= CellInfo::placed_feature;
    cell.mimic = ward;
    if (grid_is_mirror(cell)) {
        cell.info |= CellInfo::glowing;
        refresh_grids_beyond(player_creature, pos);
    }
    memorize_grid(player_creature, pos);
    redraw_grid(player_creature, pos);
    return true;
}

} // namespace

bool inscribe_warding_glyph(creature_record& creature) {
    return place_ward(creature, terrain_glyph);
}

bool inscribe_explosive_rune(creature_record& creature) {
    return place_ward(creature, terrain_explosive_rune);
}

bool set_mirror_on_player_grid() {
    return place_ward(player_creature, terrain_mirror);
}
