/*
 * Adds ruins to a floor: a small patch of rubble and trees around a centre, or large blasts at
 * random points across the level.
 */
#include "world/generate/ruin.h"

#include "effect/area/destruction.h"
#include "model/creature.h"
#include "model/fixed_features.h"
#include "world/current_dungeon.h"
#include "world/generate/level_build.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

void place_rubble_patch(Pos centre) {
    constexpr int radius = 3;
    for (const Pos pos : Area::around(centre, radius)) {
        const int distance = grid_distance(pos, centre);
        if (!is_inner_grid(pos) || distance > radius || grid_has(pos, Terrain::permanent)) continue;
        grid_cell& cell = cell_at(pos);
        if (cell.info.has(CellInfo::vault_grid) || cell.first_object != 0) continue;

        // Beside the centre 76 rolls in 100 give rubble. Any other grid becomes a tree 74 times in
        // 100, or else keeps its feature.
        if (distance <= 1 && roll_die(100) >= 25) {
            cell.f_idx = terrain_rubble;
        } else if (roll_die(100) < 75) {
            cell.f_idx = terrain_tree;
        }
        cell.mimic = 0;
        if (!dungeon_has(DungeonFlag::darkness)) cell.info |= CellInfo::room_grid | CellInfo::glowing;
    }
    // Set after the loop, so the stair replaces whatever the centre was given.
    if (!ironman_downward && one_in(3)) cell_at(centre).f_idx = terrain_up_stair;
}

void build_destroyed_level() {
    constexpr int blast_radius = 15;
    show_building_note("破壊された階");
    // The limit is rolled again before each blast. The first is certain, a second follows 4 times
    // in 5, and all five come about 4 times in 100.
    for (int blasts = 0; blasts < roll_die(5); ++blasts) {
        const int x = random_between(5, floor_width - 6);
        const int y = random_between(5, floor_height - 6);
        obliterate_area(player_creature, {y, x}, blast_radius, true);
    }
}
