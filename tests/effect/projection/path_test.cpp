/*
 * Traces lines from the middle of the hall, {20, 20}, and checks which grids projection_path lists
 * and what ends the list. The starting grid is not part of a path.
 */
#include <vector>

#include <gtest/gtest.h>

#include "effect/projection/path.h"
#include "effect/projection/projection_fixture.h"
#include "model/effect_type.h"

using ProjectionPath = ProjectionFixture;

TEST_F(ProjectionPath, FollowsTheLineWithinItsRange) {
    EXPECT_TRUE(projection_path(middle, middle, 18, PROJ_PASS_TARGET).empty());
    EXPECT_EQ(projection_path(middle, {22, 21}, 18, {}), (std::vector<Pos>{{21, 20}, {22, 21}}));
    EXPECT_EQ(projection_path(middle, {18, 15}, 18, {}),
              (std::vector<Pos>{{20, 19}, {19, 18}, {19, 17}, {18, 16}, {18, 15}}));
    EXPECT_EQ(projection_path(middle, {20, 21}, 18, PROJ_PASS_TARGET).size(), 18U);
    // A diagonal step costs one and a half, so a range of 18 allows 12 of them against 18 straight
    // ones.
    EXPECT_EQ(projection_path(middle, {21, 21}, 18, PROJ_PASS_TARGET).size(), 12U);
    EXPECT_EQ(projection_path(middle, {20, 30}, 0, {}).size(), 1U);
}

TEST_F(ProjectionPath, EndsOnWhatStopsIt) {
    add_monster({20, 22});
    put({20, 24}, glass);
    put({20, 26}, rock);
    put({20, 28}, bedrock);
    const auto last_column = [](projection_flags flags) {
        return projection_path(middle, {20, 99}, 36, flags).back().x;
    };

    EXPECT_EQ(last_column(PROJ_STOP_AT_CREATURE), 22);
    EXPECT_EQ(last_column({}), 24);
    EXPECT_EQ(last_column(PROJ_LOS_PATH), 26);
    // With walls ignored the line runs to the last column of the hall, short of its range of 36.
    EXPECT_EQ(last_column(PROJ_IGNORE_WALLS), 40);
    // The glass goes, so that rock and bedrock alone are left to tell what disintegration passes.
    put({20, 24}, open_floor);
    EXPECT_EQ(last_column(PROJ_DISINTEGRATE | PROJ_IGNORE_WALLS), 28);
    EXPECT_TRUE(projection_path({0, 5}, {-9, 5}, 18, {}).empty());
}

TEST_F(ProjectionPath, DisintegrationReachesThroughRockButNotBedrock) {
    put({20, 22}, rock);
    put({20, 25}, bedrock);
    EXPECT_TRUE(disintegration_reaches(middle, {20, 25}));
    EXPECT_FALSE(disintegration_reaches(middle, {20, 26}));
}
