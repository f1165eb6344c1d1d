/*
 * Checks what the player is shown: the look of single grids, the dungeon panel and the reduced
 * map. Each test draws a floor and sets light, memory, monsters or options by hand. It then reads
 * the result either through grid_appearance() or from the terminal's cells after a drawing call.
 * Options and flags are global, so a test sets those it depends on itself.
 */
#include "drawn_floor.h"
#include "game/panel.h"
#include "model/options.h"
#include "monster/turn/turns.h"
#include "term/screen.h"
#include "world/map/appearance.h"
#include "world/map/drawing.h"
#include "world/map/reduced_map.h"

class Map : public DrawnFloor {
protected:
    Look look_at(Pos pos) const { return grid_appearance(player, pos).shown; }

    // Reads symbols only, without their colours. Every cell asked for must exist on the terminal,
    // since the result of term_read_cell() is dereferenced unchecked.
    static std::string screen_text(int x, int y, int length) {
        std::string text;
        for (int i = 0; i < length; ++i) text += term_read_cell(x + i, y)->character;
        return text;
    }
};

TEST_F(Map, TerrainIsShadedByLightAndMemory) {
    view_special_lite = view_granite_lite = view_yellow_lite = view_bright_lite = true;
    draw({"XXXXXXXX", "X@.,,+#X", "XXXXXXXX"});
    player.light_radius = 1;
    cell_at({1, 6}).info |= CellInfo::remembered;
    engravings.set({1, 4}, "x");
    look_around();

    EXPECT_EQ(look_at({1, 2}), (Look{Colour::yellow, '.'}));
    // Columns 3 and 4 are drawn alike with ','. The engraving is the one thing set on column 4
    // alone, and it turns white into blue.
    EXPECT_EQ(look_at({1, 3}), (Look{Colour::white, '.'}));
    EXPECT_EQ(look_at({1, 4}), (Look{Colour::blue, '.'}));
    // The door is neither lit nor remembered, so it shows as a blank.
    EXPECT_EQ(look_at({1, 5}).symbol, ' ');
    EXPECT_EQ(look_at({1, 6}), (Look{Colour::slate, '#'}));
    view_granite_lite = false;
    // Neither this option nor the blindness below is followed by another look_around(): the look
    // is worked out from the state at the time of the call.
    EXPECT_EQ(look_at({1, 6}), (Look{Colour::white, '#'}));
    player.timed_blind = 1;
    EXPECT_EQ(look_at({1, 2}).symbol, ' ');
}

TEST_F(Map, AMonsterMayBorrowTheLookBeneathIt) {
    view_special_lite = false;
    draw({"XXXXXXX", "X@,,,,X", "XXXXXXX"});
    look_around();
    add_monster({1, 2}).is_visible = true;
    add_monster({1, 3}, {Trait::look_colour_beneath}).is_visible = true;
    add_monster({1, 4}, {Trait::look_colour_beneath, Trait::look_symbol_beneath}).is_visible = true;
    add_monster({1, 5});

    // In turn: the monster's own look, the floor's colour under its own symbol, both taken from
    // the floor, and an unseen monster that leaves the plain floor showing.
    EXPECT_EQ(look_at({1, 2}), (Look{Colour::red, 'm'}));
    EXPECT_EQ(look_at({1, 3}), (Look{Colour::white, 'm'}));
    EXPECT_EQ(look_at({1, 4}), (Look{Colour::white, '.'}));
    EXPECT_EQ(look_at({1, 5}), (Look{Colour::white, '.'}));
}

TEST_F(Map, ThePanelGoesBlackWhileAMonsterStopsTime) {
    draw({"XXXXX", "X@,,X", "XXXXX"});
    look_around();
    panel_last_row = panel_last_col = 20;
    panel_row_offset = -1;
    time_stopper_index = 1;
    draw_dungeon_panel(player);
    // With a row offset of -1, map row 1 lands on screen row 1 + 1 = 2. The symbols are still
    // drawn while time is stopped; what changes is their colour, checked on the next line.
    EXPECT_EQ(screen_text(sidebar_width + 1, 2, 3), "@..");
    EXPECT_EQ(term_read_cell(sidebar_width + 2, 2)->colour(), Colour::dark);
}

TEST_F(Map, TheReducedMapShowsTheMostImportantKnownGridOfEachCell) {
    draw_hall(240, 240);
    // The first map cell covers rows 0 to 10 and columns 0 to 4, so these three grids compete for
    // it. The '>' is not remembered and drops out, and '<' beats the remembered floor.
    cell_at({1, 1}).f_idx = feature_of('<');
    cell_at({1, 1}).info |= CellInfo::remembered;
    cell_at({1, 2}).f_idx = feature_of('>');
    cell_at({1, 3}).info |= CellInfo::remembered;
    // A stair beside the player, in the player's cell, gives way to the player.
    cell_at({119, 121}).f_idx = feature_of('<');
    cell_at({119, 121}).info |= CellInfo::remembered;

    // The frame stands from column 20 to the terminal's right edge: 58 cells of 5 grids across, 22 of 11 down.
    const Pos on_screen = draw_reduced_map();
    // Integer division picks the cell, here 120 / 11 = 10 and 120 / 5 = 24. The frame adds 1 row
    // and 21 columns, giving {11, 45}.
    EXPECT_EQ(on_screen, (Pos{120 / 11 + 1, 120 / 5 + 21}));
    EXPECT_EQ(screen_text(on_screen.x, on_screen.y, 1), "@");
    EXPECT_EQ(screen_text(20, 0, 3), "+--");
    EXPECT_EQ(screen_text(20, 1, 3), "|< ");
    EXPECT_EQ(screen_text(77, 0, 3), "--+");
    EXPECT_EQ(screen_text(79, 1, 1), "|");
    EXPECT_EQ(screen_text(77, 23, 3), "--+");
}
