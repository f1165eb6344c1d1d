/*
 * Checks the maps spread around the player: distance and cost counted outwards from the player's
 * grid, and the scent left behind.
 */
#include "world/flow.h"

#include "drawn_floor.h"

using Flow = DrawnFloor;

TEST_F(Flow, ADoorAddsToTheCostButNotToTheDistance) {
    draw({"XXXXXXXX", "X@.+.#.X", "XXXXXXXX"});
    update_flow_map(player);
    EXPECT_EQ(picture([](Pos pos) { return '0' + cell_at(pos).dist; })[1], "00123000");
    EXPECT_EQ(picture([](Pos pos) { return '0' + cell_at(pos).cost; })[1], "00156000");
}

TEST_F(Flow, EndsAfter32Steps) {
    draw_hall(3, 81);
    update_flow_map(player);
    EXPECT_EQ(cell_at({1, 72}).dist, 32);
    EXPECT_EQ(cell_at({1, 73}).dist, 0);
}

TEST_F(Flow, ScentIsStrongestUnderfootAndAgesWhenItsClockWraps) {
    draw_hall(9, 9);
    cell_at({4, 5}).f_idx = feature_of('#');
    look_around();
    update_scent_map();
    const int clock = cell_at({4, 2}).when;
    EXPECT_EQ(cell_at({4, 4}).when, clock + 2);
    EXPECT_EQ(cell_at({2, 2}).when, 0);
    EXPECT_EQ(cell_at({4, 5}).when, 0);

    cell_at({1, 1}).when = 200;
    cell_at({1, 2}).when = 100;
    // Each update moves the clock on by one. When it wraps, 128 is taken from old scents, stopping
    // at 0: 200 becomes 72 and 100 becomes 0.
    for (int stamp = clock; stamp < 254; ++stamp) update_scent_map();
    EXPECT_EQ(cell_at({1, 1}).when, 72);
    EXPECT_EQ(cell_at({1, 2}).when, 0);
    EXPECT_EQ(cell_at({4, 4}).when, 128);
}
