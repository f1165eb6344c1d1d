#include "game/panel.h"

#include <string>

#include "model/creature.h"
#include "model/grid.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "support/game_test.h"
#include "term/screen.h"
#include "term/terminal.h"
#include "world/map/reduced_map.h"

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

/// A new window size, a new font or double-width tiles place the panel afresh, scrolling in from beyond the floor's
/// far corner: wherever it stood, the player then stands clear of its edges, so the next step does not move it.
TEST_F(Panel, ANewSizePlacesThePanelAfreshClearOfItsEdges) {
    current_terminal->resize_hook = main_term_resize_hook;
    ASSERT_EQ(origin_after_step_to({30, 60}), (Pos{11, 29}));
    struct Case {
        int cols;
        int rows;
        bool big_tiles;
        Pos origin;
    };
    const Case cases[] = {
        {80, 30, false, {18, 55}},  // taller: the panel moves though the player stood well inside
        {100, 24, false, {24, 44}}, // wider
        {80, 20, false, {20, 55}},  // shorter
        {80, 24, true, {24, 46}},   // double-width tiles halve the panel's width
        {80, 24, false, {24, 55}},  // and normal ones give it back
        {80, 240, false, {0, 55}},  // a panel taller than the floor starts at its top
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.cols) + " x " + std::to_string(c.rows) + (c.big_tiles ? " big" : "");
        bigtile_wanted = c.big_tiles;
        term_change_size(c.cols, c.rows);
        EXPECT_EQ(panel_area().first, c.origin) << what;
        EXPECT_EQ(origin_after_step_to(player.pos()), c.origin) << what << ": the next step moved the panel";
    }
    bigtile_wanted = false;
}

/// The overview stands whole on the screen, from column 20 to the right edge, and ends above the row of its prompt,
/// which is the last row of whatever size the window has.
TEST_F(Panel, TheOverviewMapIsFramedWholeAboveItsPrompt) {
    struct Case {
        int cols;
        int rows;
    };
    for (const Case c : {Case{80, 24}, Case{100, 30}}) {
        term_change_size(c.cols, c.rows);
        const std::string frame_row = std::string(20, ' ') + "+" + std::string(c.cols - 22, '-') + "+";
        expect_row_then(0, frame_row);
        expect_row_then(c.rows - 2, frame_row);
        expect_row_then(c.rows - 1, "                              何かキーを押すとゲームに戻ります");
        type(" ");
        view_map_command();
    }
}

} // namespace
