/*
 * Provides the steps that upheavals share: whether the floor can be changed, which grids are in
 * range, what rock fills them, and how light and displays recover.
 */
#include "effect/area/upheaval.h"

#include "effect/projection/on_grid.h"
#include "model/creature.h"
#include "model/fixed_features.h"
#include "model/location.h"
#include "model/quest_id.h"
#include "world/current_dungeon.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"

bool floor_withstands_upheaval() {
    // Random quests are not protected; the other quests are.
    return current_level == 0 || (current_quest != quest_id::none && !is_random_quest_number(current_quest));
}

std::vector<Pos> grids_within(Pos centre, int radius) {
    std::vector<Pos> grids;
    for (const Pos pos : Area::around(centre, radius)) {
        if (is_inner_grid(pos) && grid_distance(centre, pos) <= radius) grids.push_back(pos);
    }
    return grids;
}

FeatureId fallen_rock(int roll) {
    // Of 100 rolls, 20 give granite, 50 quartz and 30 magma.
    return roll < 20 ? terrain_granite : roll < 70 ? terrain_quartz_vein : terrain_magma_vein;
}

void restore_natural_light(const std::vector<Pos>& grids) {
    // This only ever adds light, so an old glow must be cleared beforehand. Mirrors shine even in
    // a dark dungeon, where glowing terrain does not count.
    const bool terrain_glows = !dungeon_has(DungeonFlag::darkness);
    for (const Pos pos : grids) {
        grid_cell& cell = cell_at(pos);
        if (grid_is_mirror(cell) || (terrain_glows && grid_is_near_glowing_feature(pos)))
            cell.info |= CellInfo::glowing;
    }
}

void request_updates_after_upheaval() {
    player_creature.update_word |= Update::forget_view | Update::forget_light | Update::view | Update::light |
                                   Update::monster_light | Update::monsters | Update::flow;
    request_map_redraw();
}
