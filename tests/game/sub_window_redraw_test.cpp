/*
 * Plays a real game with seven sub-windows and compares what they show with what a full redraw
 * then draws, after birth, a resize, a floor change and a load. A sub-window that missed an update
 * shows up as differing cells. The test is run once for each layout, which sets the views and the
 * width of the map's cells.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/text.h"
#include "creature/character_name.h"
#include "creature/sub_windows.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/grid.h"
#include "model/location.h"
#include "monster/recall.h"
#include "support/sub_window_terminals.h"
#include "support/town_play.h"
#include "term/terminal.h"
#include "ui/screen_commands.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

creature_record& player = player_creature;

constexpr int plain_kind = 1;

/// What the seven sub-windows show, one view each, and whether the map has double-width cells.
struct Layout {
    const char* name;
    // Entry 0 belongs to sub-window 1, since window 0 gets no view here.
    std::array<Window, window_count - 1> views;
    bool big_tiles;
};

// Found by googletest through the argument's type, so that a failure prints the layout's name.
void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

constexpr std::array<Window, window_count - 1> map_and_lists = {
    Window::messages, Window::inventory, Window::equipment, Window::dungeon_view,
    Window::overhead, Window::character, Window::spells,
};
// Differs from the list above in the first and last window, where the two recalls replace the
// messages and the spells.
constexpr std::array<Window, window_count - 1> with_recalls = {
    Window::monster_recall, Window::inventory, Window::equipment,     Window::dungeon_view,
    Window::overhead,       Window::character, Window::object_recall,
};

const Layout layouts[] = {
    {"SingleWidth", map_and_lists, false},
    {"DoubleWidth", map_and_lists, true},
    {"Recalls", with_recalls, false},
};

/// The character sheet counts the real seconds of play, so its play time may move on between two drawings.
bool shows_play_time(const std::vector<TermCell>& row, std::size_t x) {
    // Each cell adds one byte, so a double-byte character in two cells becomes whole again and an
    // offset in the text is also a column.
    std::string text;
    for (const TermCell cell : row) text += static_cast<char>(cell.character);
    const auto label = find_substring_sjis(text, "プレイ時間");
    // Everything from the label to the end of the row is left out of the comparison; a row without
    // the label is compared in full.
    return label && x >= *label;
}

/// A game born by the birth screens, whose sub-windows are checked against a redraw after each change of the game
/// around them.
class SubWindowsAfterAChange : public TownPlay, public testing::WithParamInterface<Layout> {
protected:
    SubWindowsAfterAChange() {
        for (int window = 1; window < window_count; ++window) window_masks[window] = GetParam().views[window - 1];
        // Both flags are set together, so the cells have the right width from the start. They are
        // globals, and the destructor clears them for later tests.
        bigtile_wanted = bigtile_active = GetParam().big_tiles;
        on_question = [this] { type("y"); };
    }
    ~SubWindowsAfterAChange() override { bigtile_wanted = bigtile_active = false; }

    /// Each sub-window must show what the redraw command then draws in it.
    void expect_as_redrawn(std::string_view after) {
        std::array<window_buffer, window_count> shown;
        // The copies must be taken before the redraw, which overwrites the same buffers.
        for (int window = 1; window < window_count; ++window) shown[window] = window_terminals[window]->shown_buffer;
        redraw_command(player);
        for (int window = 1; window < window_count; ++window) {
            const auto& rows = window_terminals[window]->shown_buffer.rows;
            int differing = 0;
            for (std::size_t y = 0; y < rows.size(); ++y) {
                for (std::size_t x = 0; x < rows[y].size(); ++x) {
                    // A differing cell counts as 1 unless it belongs to the play time. Counting
                    // gives one failure for each window instead of one for each cell.
                    differing += rows[y][x] != shown[window].rows[y][x] && !shows_play_time(rows[y], x);
                }
            }
            EXPECT_EQ(differing, 0) << after << ": cells of sub-window " << window << " that the redraw changed";
        }
    }

    /// Each sub-window a row shorter, as when the player drags its edge.
    static void shorten_sub_windows() {
        for (int window = 1; window < window_count; ++window) {
            // The size functions work on the current terminal, so each sub-window is made current
            // for one pass of the loop.
            const CurrentTerminal resized(window_terminals[window]);
            const TermSize size = term_get_size();
            term_change_size(size.width, size.height - 1);
        }
    }

    // Without an entrance the assertion returns before the key is typed, and the character stays
    // on the surface.
    void go_down() {
        std::optional<Pos> entrance;
        for (const Pos pos : floor_area()) {
            // The grid needs both flags, and the first one found is kept.
            if (!entrance && grid_has(pos, Terrain::entrance) && grid_has(pos, Terrain::more)) entrance = pos;
        }
        ASSERT_TRUE(entrance.has_value());
        player.set_pos(*entrance);
        // The character is put on the stairs directly and not by a step, so the view and light are
        // marked for update by hand.
        player.update_word |= Update::view | Update::light;
        type(">");
    }

    SubWindowTerminals sub_windows;
};

// The first function runs in the town and ends by typing the key that goes down, so the second one
// runs on the new level.
TEST_P(SubWindowsAfterAChange, EachSubWindowShowsWhatARedrawDraws) {
    play_new_game(Town::reedferry, {
                                       [this] {
                                           expect_as_redrawn("a new character");
                                           // Gives the two recall views something to show; the
                                           // flags after it ask for them to be drawn.
                                           tracked_species = plain_species;
                                           player.recall_object_kind = plain_kind;
                                           window_word |= Window::monster_recall | Window::object_recall;
                                           shorten_sub_windows();
                                           expect_as_redrawn("sub-windows resized");
                                           go_down();
                                       },
                                       [this] {
                                           ASSERT_GT(current_level, 0);
                                           expect_as_redrawn("a floor change");
                                           type("\x13");
                                       },
                                   });
    // The second game is loaded from a savefile, so the first must have left a path.
    ASSERT_FALSE(savefile_path.empty());
    play_saved_game({[this] { expect_as_redrawn("a load"); }});
}

// The layout's name becomes part of the test's name, so it may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Layouts, SubWindowsAfterAChange, testing::ValuesIn(layouts),
                         [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

} // namespace
