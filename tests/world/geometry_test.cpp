/*
 * Checks distance, line of sight, stepping along a line and projection on small hand-drawn floors.
 * The first and third tests need no floor, as they pass positions straight to the functions. The
 * others call draw() first, because the sight and projection functions read the current floor.
 * Positions are written row first.
 */
#include "world/geometry.h"

#include "drawn_floor.h"
#include "effect/projection/path.h"

using Geometry = DrawnFloor;

TEST_F(Geometry, DistanceApproximatesTheStraightLine) {
    // Up to {10, 10} the values equal the longer axis plus half the shorter, rounded down: {6, 8}
    // gives 8 + 3 = 11. {40, 40} expects 57, where that sum would give 60.
    const std::pair<Pos, int> cases[] = {{{0, 0}, 0}, {{0, 7}, 7},  {{1, 1}, 1},    {{1, 2}, 2},   {{2, 3}, 4},
                                         {{3, 4}, 5}, {{6, 8}, 11}, {{10, 10}, 15}, {{40, 40}, 57}};
    for (const auto& [pos, distance] : cases) {
        EXPECT_EQ(grid_distance({}, pos), distance);
        // Swapping both the axes and the arguments must not change the distance.
        EXPECT_EQ(grid_distance({pos.x, pos.y}, {}), distance);
    }
}

TEST_F(Geometry, SightIsBlockedOnlyByGridsThatTheLineCrosses) {
    const struct {
        Rows rows;
        bool seen;
    } cases[] = {
        {{"#..#"}, true},
        {{"..+."}, false},
        {{"..", ".#", ".."}, true},
        {{"..", "#.", ".."}, false},
        {{".##", "#.#", "##."}, true},
        {{"..##", "##.."}, true},
        {{"...##", "##..."}, true},
        {{"..#..", "....."}, false},
        {{".....", "..#.."}, false},
    };
    for (const auto& [rows, seen] : cases) {
        draw(rows);
        // Walls on the two end grids do not block, as "#..#" shows.
        EXPECT_EQ(grid_line_of_sight({0, 0}, floor_area().last), seen) << testing::PrintToString(rows);
    }
}

TEST_F(Geometry, ALineRunsOnPastItsTarget) {
    const Pos origin = {10, 10};
    Pos point = origin;
    // The target is two rows up and four columns left, so the row changes by half a grid per
    // column. The fourth step lands on it and the fifth goes beyond.
    for (const Pos expected : {Pos{10, 9}, {9, 8}, {9, 7}, {8, 6}, {8, 5}}) {
        point = step_along_line(point, origin, {8, 6});
        EXPECT_EQ(point, expected);
    }
    EXPECT_EQ(step_along_line(origin, origin, origin), origin);
}

TEST_F(Geometry, ProjectionsPassCreaturesButNotDoors) {
    draw({"XXXXXXX", "X@..+.X", "XXXXXXX"});
    add_monster({1, 2});
    projection_range_override = -1;
    EXPECT_TRUE(projection_reaches({1, 1}, {1, 1}));
    EXPECT_TRUE(projection_reaches({1, 1}, {1, 3}));
    EXPECT_FALSE(projection_reaches({1, 1}, {1, 5}));
    // The door stands in column 4, so no draw may land behind it.
    for (int i = 0; i < 50; ++i) EXPECT_LE(random_grid_near({1, 1}, 5).x, 4);
}
