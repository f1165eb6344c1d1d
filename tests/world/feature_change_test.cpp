/*
 * Checks on a small drawn map how the terrain of one grid changes, first as a plain lookup from
 * feature and action to feature, then on the floor itself, with what the change does to memory,
 * pending updates and light.
 */
#include "world/feature_change.h"

#include "drawn_floor.h"
#include "model/options.h"
#include "world/current_dungeon.h"

using FeatureChange = DrawnFloor;

TEST_F(FeatureChange, AnActionFollowsTheStatesOrElseDestroys) {
    const struct {
        char before;
        Terrain action;
        char after;
    } cases[] = {{'+', Terrain::open, '\''},  {'#', Terrain::open, '#'},   {'#', Terrain::bash, '#'},
                 {'#', Terrain::tunnel, '.'}, {'X', Terrain::tunnel, 'X'}, {'+', Terrain::hurt_disi, '.'}};
    for (const auto& [before, action, after] : cases) {
        EXPECT_EQ(feature_after_action(feature_of(before), action), feature_of(after)) << before;
    }
}

TEST_F(FeatureChange, ATunnelledWallIsForgottenAndOpensTheView) {
    draw({"XXXXXX", "X@.#.X", "XXXXXX"});
    cell_at({1, 3}).info |= CellInfo::remembered;
    alter_grid_by_action({1, 3}, Terrain::tunnel);
    EXPECT_EQ(cell_at({1, 3}).f_idx, feature_of('.'));
    EXPECT_EQ(count_of(CellInfo::remembered), 0);
    EXPECT_TRUE(player.update_word.has_all(Update::view | Update::light));
}

TEST_F(FeatureChange, GlowingTerrainLightsItsNeighboursExceptInDarkDungeons) {
    f_info[feature_of('=')].flags.set(Terrain::glow);
    draw_hall(7, 7);
    set_grid_feature(player, feature_of('='), {0, 0});
    // The corner has three neighbours inside the map, so with itself it lights 4 grids. In a dark
    // dungeon the same wall at {4, 4} adds none, and taking the placed feature off {1, 1} puts out
    // that one grid, from 4 to 3.
    EXPECT_EQ(count_of(CellInfo::glowing), 4);

    d_info[dungeon_type].flags |= DungeonFlag::darkness;
    set_grid_feature(player, feature_of('='), {4, 4});
    EXPECT_EQ(count_of(CellInfo::glowing), 4);

    cell_at({1, 1}).info |= CellInfo::placed_feature;
    remove_placed_feature(player, {1, 1});
    EXPECT_EQ(count_of(CellInfo::glowing), 3);
}
