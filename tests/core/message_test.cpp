/*
 * Checks how messages share the top line, when the -続く- prompt interrupts them, and what the
 * message log keeps. A test first says what the row must show when the game next waits and which
 * key is then typed, and only afterwards makes the call that waits. Whether the screen script is
 * finished tells whether a prompt really took its key.
 */
#include "core/message.h"

#include "core/game_hooks.h"
#include "core/input_options.h"
#include "core/message_log.h"
#include "core/saved_screen.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "support/terminal_test.h"
#include "term/screen.h"
#include "term/terminal.h"

namespace {

class MessageTest : public TerminalTest {
protected:
    // The hooks report a character in play; a test may replace one of them, and the old set
    // returns with the fixture's end.
    ScopedValue<GameHooks> in_game{game_hooks,
                                   {.character_exists = [] { return true; }, .player_is_playing = [] { return true; }}};
    const std::string forty = std::string(40, 'a');
};

TEST_F(MessageTest, MessagesShareTheLineUntilItIsFull) {
    show_message(forty);
    show_message_formatted("%d点。", 5);
    // The row already holds 40 + 5 columns, so the next forty cannot join it and the prompt comes
    // first. The log still keeps the two messages apart.
    expect_row_then(0, forty + "5点。-続く-");
    type(" ");
    show_message(forty);
    EXPECT_EQ(row(0), forty);
    EXPECT_EQ(get_recent_message(1), "5点。");
}

TEST_F(MessageTest, TheMessageLineIsOnTheMainTerminalWhicheverTerminalIsCurrent) {
    // Declared before the pointer to it, so that window_terminals[7] is put back before the window
    // itself goes.
    terminal window;
    term_create(window, 16, 24, 80);
    const ScopedValue opened(window_terminals[7], &window);
    {
        const CurrentTerminal sub_window(&window);
        show_message(forty);
        expect_row_then(0, forty + "-続く-");
        type(" ");
        show_message(forty);
        EXPECT_EQ(current_terminal, &window);
    }
    EXPECT_EQ(row(0), forty);
    for (const auto& cells : window.screen_buffer.rows) {
        for (const TermCell cell : cells) EXPECT_EQ(cell.character, 0);
    }
}

TEST_F(MessageTest, ALongMessageBreaksBetweenCharacters) {
    std::string text = "a";
    for (int i = 0; i < 38; ++i) text += "表";
    // The text is 1 + 38 * 2 = 77 bytes long. Cutting at 71 leaves 35 whole characters after the
    // a; a cut at 72 would halve the next one. The other three go to the new line after a space.
    expect_row_then(0, text.substr(0, 71) + " -続く-");
    type(" ");
    show_message(text);
    EXPECT_EQ(row(0), " 表表表");
}

TEST_F(MessageTest, EscapeSkipsTheFollowingPrompts) {
    const ScopedValue strict(quick_messages, false);
    // With quick_messages off, x does not dismiss the prompt. Escape does, and the later messages
    // then ask for no key.
    type("x\033");
    for (int i = 0; i < 5; ++i) show_message(forty);
    EXPECT_TRUE(screen.finished());
}

TEST_F(MessageTest, AutoMoreStopsAfterDamage) {
    const ScopedValue skipping(auto_more, true);
    type(" ");
    show_message(forty);
    show_message(forty);
    EXPECT_FALSE(screen.finished());
    damage_since_more = true;
    show_message(forty);
    EXPECT_TRUE(screen.finished());
}

TEST_F(MessageTest, NothingIsHeardWhileAMonsterHasStoppedTime) {
    game_hooks.monster_stopped_time = [] { return true; };
    show_message("a");
    EXPECT_EQ(row(0), "");
    EXPECT_EQ(message_count(), 0);
}

TEST_F(MessageTest, RepeatsAreFoldedUpToAThousand) {
    add_to_message_log("混乱している。");
    EXPECT_EQ(new_message_count, 1);
    // That makes 1002 in all: the first entry stops at 1000 and a new one counts the other two.
    // new_message_count counts entries, not repeats.
    for (int i = 1; i < 1002; ++i) add_to_message_log("混乱している。");
    EXPECT_EQ(get_recent_message(1), "混乱している。 <x1000>");
    EXPECT_EQ(get_recent_message(0), "混乱している。 <x2>");
    EXPECT_EQ(new_message_count, 2);

    // A text that itself starts like a counter must not be read as one.
    add_to_message_log("<x5> first");
    add_to_message_log("<x5> first");
    EXPECT_EQ(get_recent_message(0), "<x5> first <x2>");
}

TEST_F(MessageTest, ALongTextIsLoggedInWholeCharacters) {
    add_to_message_log(std::string(79, 'a') + "表b");
    EXPECT_EQ(get_recent_message(1), std::string(79, 'a'));
    EXPECT_EQ(get_recent_message(0), "表b");
}

TEST_F(MessageTest, AFullLogDropsOnlyItsOldestMessages) {
    for (const int size : {1, 60}) {
        std::vector<std::string> logged;
        for (int i = 0; i < 9000; ++i) {
            // No two neighbours are equal, so nothing is folded, and the changing widths make
            // entries of different lengths meet the end of the log's storage.
            logged.push_back(i % 7 == 0 ? "again" : format_text("%*d", size + i % 11, i));
            add_to_message_log(logged.back());
        }
        EXPECT_GT(message_count(), size == 1 ? 2046 : 250);
        for (int age = 0; age < message_count(); ++age) ASSERT_EQ(get_recent_message(age), logged.rbegin()[age]);
    }
}

TEST_F(MessageTest, OnlyTheOutermostSavedScreenRestores) {
    put_text_at_default(0, 5, "map");
    {
        const SavedScreen outer;
        put_text_at_default(0, 5, "menu");
        { const SavedScreen inner; }
        EXPECT_EQ(row(5), "menu");
    }
    EXPECT_EQ(row(5), "map");
    EXPECT_EQ(screen_saved_count, 0);
}

} // namespace
