/*
 * Checks the text screen by writing to cells and comparing either the stored rows or the drawing
 * calls that a refresh makes. A double-byte character fills two columns, and much of the checking
 * is about what happens when one half of it, or of a two-column picture, is overwritten, cut off
 * or restored. The fixture replaces the terminal's hooks with recorders, so a refresh can be read
 * as a list of strings. What a refresh draws depends on what the one before it left in the window,
 * so several tests refresh once to settle the window before the change they measure.
 */
#include "term/screen.h"

#include <gmock/gmock.h>

#include "core/format.h"
#include "core/random.h"
#include "support/terminal_test.h"
#include "term/key_queue.h"

namespace {

using testing::ElementsAre;

class ScreenTest : public TerminalTest {
protected:
    // Works on row 1. It is static so that the lambdas in the case tables, which capture nothing
    // and are held as plain function pointers, can call it.
    static void put(int x, std::string_view text, Colour colour = Colour::white) {
        term_put_string_n_at(x, 1, whole_text, colour, text);
    }

    /// The drawing calls of the next refresh.
    std::vector<std::string> refresh_calls() {
        // The list is kept between calls, so without this the calls of an earlier refresh would be
        // reported again.
        calls_.clear();
        terminal& term = screen.term();
        // The hooks leave the row out of their strings; the tests that read them draw on row 1.
        // They capture this fixture, which must outlive their use.
        term.text_hook = [this](int x, int, Colour colour, std::string_view text) {
            calls_.push_back(format_text("text %d %d %s", x, colour, text));
        };
        term.wipe_hook = [this](int x, int, int count) { calls_.push_back(format_text("wipe %d %d", x, count)); };
        term.picture_hook = [this](int x, int, TermCell) { calls_.push_back(format_text("picture %d", x)); };
        term.cursor_hook = [this](int x, int) { calls_.push_back(format_text("cursor %d", x)); };
        term.big_cursor_hook = [this](int x, int) { calls_.push_back(format_text("big cursor %d", x)); };
        term_refresh();
        return calls_;
    }

private:
    std::vector<std::string> calls_;
};

TEST_F(ScreenTest, OverwritingOrErasingHalfACharacterRemovesTheOtherHalf) {
    // The start text fills columns 0 to 5. An x at column 2 replaces the left half of the middle
    // character, so column 3 turns blank. In the last case the limit of 3 bytes has room for one
    // character and half of the next; the half is dropped, and the old character at column 2 stays
    // whole.
    const std::pair<void (*)(), std::string_view> cases[] = {
        {[] { put(2, "x"); }, "表x 表"},
        {[] { put(3, "x"); }, "表 x表"},
        {[] { put(1, "あ"); }, " あ 表"},
        {[] { term_erase_cells(3, 1, 1); }, "表  表"},
        {[] { term_erase_cells(0, 1, 3); }, "    表"},
        {[] { term_write_string(0, 1, 3, Colour::white, "あい"); }, "あ示表"},
    };
    for (const auto& [change, expected] : cases) {
        put(0, "表示表");
        change();
        EXPECT_EQ(row(1), expected);
    }
}

TEST_F(ScreenTest, TextStopsAtTheEdgeAndTheCursorBecomesUnusable) {
    // Columns 75 to 78 take two characters. The third would need columns 79 and 80, and 80 is
    // outside, so it is left out whole and the text does not wrap to the next row.
    put(75, "あいうえ");
    EXPECT_EQ(row(1).substr(75), "あい");
    EXPECT_FALSE(term_add_char(Colour::white, 'x'));
    EXPECT_EQ(row(2), "");
}

TEST_F(ScreenTest, CellsOutsideAreIgnored) {
    const ScopedValue wide(bigtile_active, true);
    term_set_cell(80, 0, Colour::red, 'x');
    term_set_cell(0, -1, Colour::red, 'x');
    // Column 79 exists, but the second half of a wide cell would fall on column 80, so the whole
    // cell is dropped.
    term_set_cell_wide(79, 23, Colour::red, 'x');
    term_write_string(0, 24, whole_text, Colour::red, "x");
    // The first character covers columns -1 and 0. Its left half is lost, so column 0 becomes
    // blank instead of showing a lone right half, and b still lands on column 1.
    term_write_string(-1, 0, whole_text, Colour::red, "あb");
    EXPECT_EQ(screen.screen_text(), " b" + std::string(24, '\n'));
}

TEST_F(ScreenTest, APictureIsNoSecondHalf) {
    put(0, "a");
    // The character byte of this picture has the value of a Shift-JIS lead byte. Were it taken for
    // half of a character, overwriting it would also blank a neighbour.
    term_set_cell(1, 1, 0xA0, '\x81');
    put(1, "b");
    EXPECT_EQ(row(1), "ab");
}

TEST_F(ScreenTest, RefreshDrawsOnlyWhatChangedInRunsOfOneColour) {
    put(0, "あいabc");
    term_refresh();
    EXPECT_FALSE(term_refresh());

    put(0, "あうaXY");
    put(7, "Z", Colour::red);
    put(8, "..", Colour::dark);
    // The a at column 4 is the same in both texts, so it splits the white run in two. Z gets a
    // call of its own because its colour differs, and dark text is wiped rather than drawn.
    EXPECT_THAT(refresh_calls(), ElementsAre("text 2 1 う", "text 5 1 XY", "text 7 4 Z", "wipe 8 2"));
}

TEST_F(ScreenTest, BigTilesTakeTwoColumnsAndAWideCursor) {
    const ScopedValue wide(bigtile_active, true);
    term_refresh();
    term_set_cell_wide(0, 1, Colour::red, '@');
    term_set_cell_wide(2, 1, 0x81, '\x82');
    term_move_cursor(0, 1);
    term_set_cursor_visible(true);
    // With big tiles on, an ASCII character in a wide cell is drawn as its full-width form.
    EXPECT_THAT(refresh_calls(), ElementsAre("text 0 4 ＠", "picture 2", "big cursor 0"));
    term_move_cursor(2, 1);
    // Moving the cursor redraws the tile it leaves, which removes the old cursor from the window.
    // At column 9 below there is no wide tile, so the ordinary cursor is used.
    EXPECT_THAT(refresh_calls(), ElementsAre("text 0 4 ＠", "big cursor 2"));
    term_move_cursor(9, 1);
    EXPECT_THAT(refresh_calls(), ElementsAre("picture 2", "cursor 9"));
}

// Text written over the right half of a picture is drawn over it; when the picture's right half is written back,
// only the picture can draw it.
TEST_F(ScreenTest, APictureIsDrawnAgainWhenItsRightHalfComesBack) {
    const std::pair<const char*, void (*)()> cases[] = {
        {"the map grid written again", [] { term_set_cell_wide(2, 1, 0x81, '\x82'); }},
        {"the saved screen loaded", [] { term_load_screen(); }},
    };
    const ScopedValue wide(bigtile_active, true);
    for (const auto& [name, restore] : cases) {
        term_set_cell_wide(2, 1, 0x81, '\x82');
        term_refresh();
        term_save_screen();
        // The picture's left cell at column 2 is untouched here. After the restore just column 3
        // differs from the window, yet the refresh has to start the picture at column 2.
        put(3, "x");
        EXPECT_THAT(refresh_calls(), ElementsAre("text 3 1 x")) << name;
        restore();
        EXPECT_THAT(refresh_calls(), ElementsAre("picture 2")) << name;
    }
}

TEST_F(ScreenTest, TheWindowAlwaysEndsUpShowingTheScreen) {
    // A model of row 1 of the window, one byte per column. It changes through the text hook alone,
    // so blanks left by erasing must arrive as text as well.
    std::string window(80, ' ');
    screen.term().text_hook = [&](int x, int y, Colour, std::string_view text) {
        EXPECT_EQ(cut_text(text, 80), text) << "half a character was drawn";
        if (y == 1) window.replace(x, text.size(), text);
    };
    // The fixed seed makes a failing round come up again at the same step.
    const SimpleRandomMode seeded(1);
    for (int i = 0; i < 2000; ++i) {
        // The second byte of む has the value of a lead byte.
        put(random_below(80), random_choice<std::string_view>({"表", "むむ", "a", "ｱむb"}));
        if (one_in(3)) term_erase_cells(random_below(80), 1, roll_die(4));
        term_refresh();
        // The row is padded to 80 columns to match the model. A mismatch ends the test, since
        // later rounds would inherit it.
        ASSERT_EQ(window, fit_text(row(1), 80));
    }
}

TEST_F(ScreenTest, ResizingKeepsTheCornerOfTheScreenAndOfItsSavedCopy) {
    put(0, "abcdef");
    term_save_screen();
    EXPECT_EQ(term_change_size(80, 24), ResizeResult::unchanged);
    EXPECT_EQ(term_change_size(0, 24), ResizeResult::refused);
    // Shrinking to 4 by 2 cuts both the live screen and the saved copy. The live one is then
    // cleared, so the text checked below can come from the saved copy alone.
    EXPECT_EQ(term_change_size(4, 2), ResizeResult::done);
    term_clear_all();
    term_load_screen();
    EXPECT_EQ(screen.screen_text(), "\nabcd\n");
    // The text ended at column 6, beyond the four columns that remain, so the cursor that comes
    // back cannot take a character.
    EXPECT_FALSE(term_add_char(Colour::white, 'x'));
}

TEST_F(ScreenTest, AnOverflowingKeyRingLosesItsKeys) {
    terminal small;
    term_create(small, 4, 1, 1);
    // The key calls work on the current terminal, so the small one has to be made current first.
    const CurrentTerminal current(&small);
    term_queue_key('a');
    term_queue_key('b');
    // Both earlier keys are gone by now; a key put at the front still gets through and is the next
    // one taken.
    EXPECT_TRUE(term_queue_key_first(0xFC));
    EXPECT_EQ(term_take_key(false, false), 0xFC);
    EXPECT_FALSE(term_queue_key('c'));
    EXPECT_EQ(term_take_key(false), std::nullopt);
}

} // namespace
