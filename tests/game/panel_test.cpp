#include "game/panel.h"

#include "model/creature.h"
#include "model/grid.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "support/game_test.h"
#include "term/screen.h"
#include "term/terminal.h"

namespace {

/// The panel of the 80 by 24 terminal is 22 rows by 58 columns.
class Panel : public GameTest {
protected:
    Panel() { floor_height = floor_width = 200; }

    Pos origin_after_step_to(Pos pos) {
        player.set_pos(pos);
        recenter_map_panel(player);
        return panel_area().first;
    }
};

TEST_F(Panel, ScrollsByHalvesNearAnEdgeAndStaysOnTheFloor) {
    EXPECT_EQ(origin_after_step_to({19, 53}), (Pos{0, 0}));
    repeat_count = 5;
    EXPECT_EQ(origin_after_step_to({19, 54}), (Pos{0, 29}));
    EXPECT_EQ(repeat_count, 0);
    EXPECT_EQ(origin_after_step_to({20, 33}), (Pos{11, 29}));
    EXPECT_EQ(origin_after_step_to({12, 32}), (Pos{0, 0}));
    EXPECT_EQ(origin_after_step_to({198, 198}), (Pos{178, 142}));
    EXPECT_FALSE(shift_map_panel({1, 1}));
    EXPECT_TRUE(shift_map_panel({0, -1}));
    EXPECT_EQ(panel_area().last, (Pos{199, 170}));
}

TEST_F(Panel, CentresWithoutInterrupting) {
    center_player = true;
    repeat_count = 5;
    EXPECT_EQ(origin_after_step_to({100, 100}), (Pos{89, 71}));
    EXPECT_EQ(repeat_count, 5);

    center_running = false;
    running_state = 1;
    EXPECT_EQ(origin_after_step_to({100, 101}), (Pos{89, 71}));
}

/// A new window size, a new font or double-width tiles move the map only when the player would now stand outside
/// the panel or at its edge.
TEST_F(Panel, ANewSizeMovesThePanelOnlyAsAStepWould) {
    current_terminal->resize_hook = main_term_resize_hook;
    ASSERT_EQ(origin_after_step_to({30, 60}), (Pos{11, 29}));
    struct Case {
        int cols;
        int rows;
        bool big_tiles;
        Pos origin;
    };
    const Case cases[] = {
        {80, 30, false, {11, 29}},                             // a taller panel still holds the player well inside
        {100, 24, false, {11, 29}}, {80, 20, false, {20, 29}}, // shorter: the player is at the bottom edge
        {80, 24, true, {20, 43}},                              // double-width tiles halve the panel's width
        {80, 24, false, {20, 43}},                             // and normal ones leave the player well inside
        {80, 240, false, {0, 43}},                             // a panel taller than the floor starts at its top
    };
    for (const Case& c : cases) {
        bigtile_wanted = c.big_tiles;
        term_change_size(c.cols, c.rows);
        EXPECT_EQ(panel_area().first, c.origin) << c.cols << " x " << c.rows << (c.big_tiles ? " in big tiles" : "");
        EXPECT_TRUE(is_on_panel(player.pos()));
    }
    bigtile_wanted = false;
}

} // namespace
