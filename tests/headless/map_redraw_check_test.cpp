/*
 * Runs map_redraw_faults against a map that is right and against maps spoiled by hand. The fixture
 * puts three visible shimmering monsters in the row next to the player's and brings the window up
 * to date, so a test starts with window, screen buffer and map in agreement. Tests then write a
 * wrong cell through the terminal or straight into the screen buffer, and read from the faults
 * which of the two was left stale.
 */
#include <gmock/gmock.h>

#include "core/scoped_value.h"
#include "game/panel.h"
#include "monster/monster_list.h"
#include "support/game_test.h"
#include "support/map_redraw_check.h"
#include "support/random_mark.h"
#include "term/screen.h"
#include "term/terminal.h"
#include "world/map/drawing.h"

namespace {

using testing::HasSubstr;

class MapRedrawCheck : public GameTest {
protected:
    MapRedrawCheck() {
        // The species must not already take the colour beneath it, because the last test adds that
        // trait itself and compares the two behaviours.
        const int shimmering = find_species([](const Species& species) {
            return species.has(Trait::look_shimmering) && !species.has(Trait::look_colour_beneath);
        });
        for (const int x : {-2, 2, 3}) add_monster(player.pos() + Pos{-1, x}, shimmering).is_visible = true;
        // The redraw is requested, settled and then sent to the window, in that order, so that no
        // test begins with a difference of its own.
        request_map_redraw();
        settle();
        term_refresh();
    }

    Pos cell_of(Pos grid) const { return {grid.y - panel_row_offset, panel_column_on_screen(grid.x)}; }
};

TEST_F(MapRedrawCheck, AMapAsARedrawDrawsItPassesAndTheCheckLeavesNoTrace) {
    const RandomMark random;
    // A copy of the whole buffer, not a reference, or the comparison after the check would compare
    // the buffer with itself.
    const window_buffer written = screen.term().screen_buffer;
    const auto redraws = redraw_word;
    const auto windows = window_word;

    // A shimmering monster takes a new colour at each drawing, which the check allows for.
    EXPECT_THAT(map_redraw_faults(screen), testing::IsEmpty());
    EXPECT_TRUE(random.untouched());
    EXPECT_EQ(screen.term().screen_buffer.rows, written.rows);
    EXPECT_EQ(redraw_word, redraws);
    EXPECT_EQ(window_word, windows);
    EXPECT_FALSE(term_refresh());
}

TEST_F(MapRedrawCheck, AStaleGridIsToldApartFromAWindowLeftBehind) {
    const Pos cell = cell_of(player.pos() + Pos{1, 1});
    // Kept before the cell is overwritten, so that the second half can put the floor back.
    const TermCell floor = screen.term().screen_buffer.at(cell.x, cell.y);
    term_set_cell(cell.x, cell.y, Colour::red, 'Z');
    term_refresh();
    std::vector<std::string> faults = map_redraw_faults(screen);
    ASSERT_EQ(faults.size(), 2U);
    // The first fault gives the totals and the second describes the cell. The refresh carried the
    // Z to the window too, so window and buffer agree with each other and both differ from the
    // redraw.
    EXPECT_THAT(faults[0], HasSubstr("in 1 cells, 1 of them in what the game wrote"));
    EXPECT_THAT(faults[1], HasSubstr("the window shows 'Z' in colour 4, the screen holds 'Z' in colour 4, a full "
                                     "redraw draws '.' in colour 1"));

    // The game's screen is right again, but nothing told the window.
    screen.term().screen_buffer.at(cell.x, cell.y) = floor;
    // The buffer now matches a full redraw while the window still shows the Z: one cell differs,
    // and none of it lies in what the game wrote.
    faults = map_redraw_faults(screen);
    ASSERT_EQ(faults.size(), 2U);
    EXPECT_THAT(faults[0], HasSubstr("in 1 cells, 0 of them in what the game wrote"));
}

TEST_F(MapRedrawCheck, AShimmeringMonsterThatTakesTheColourBeneathItMustBeDrawnAsItIs) {
    // It shows the colour of its floor, so its look is the same at every drawing.
    const int shimmering = monster_at(player.pos() + Pos{-1, 2})->shown_species;
    Species beneath = species_info[shimmering];
    // Gained at level 1 and lost at max_creature_level, the trait is in force for a monster of
    // ordinary level.
    beneath.trait_levels.gain[index_of(Trait::look_colour_beneath)] = 1;
    beneath.trait_levels.lose[index_of(Trait::look_colour_beneath)] = max_creature_level;
    const ScopedValue kept(species_info[shimmering], beneath);
    const Pos grid = player.pos() + Pos{-1, 2};
    request_map_redraw();
    settle();
    term_refresh();
    EXPECT_THAT(map_redraw_faults(screen), testing::IsEmpty());

    const Pos cell = cell_of(grid);
    term_set_cell(cell.x, cell.y, Colour::red, 'Z');
    term_refresh();
    const std::vector<std::string> faults = map_redraw_faults(screen);
    ASSERT_EQ(faults.size(), 2U);
    // The cell belongs to a shimmering monster, yet it counts as a fault: with a steady look there
    // is no colour change to allow for.
    EXPECT_THAT(faults[0], HasSubstr("in 1 cells, 1 of them in what the game wrote"));
}

} // namespace
