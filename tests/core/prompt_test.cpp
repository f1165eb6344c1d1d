/*
 * Drives the prompts with typed keys and checks the answer, the text shown and the beeps. Keys are
 * lined up before the call that reads them, and a table usually pairs a key string with the answer
 * it must give. The later tests cover replaying a command's answers, editing text that mixes
 * one-byte and two-byte characters, wrapping it, and choosing from a menu of several pages.
 */
#include "core/prompt.h"

#include "core/command_state.h"
#include "core/input_options.h"
#include "core/paged_menu.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "support/terminal_test.h"
#include "term/screen.h"

namespace {

class PromptTest : public TerminalTest {
protected:
    ScopedValue<bool> bell{ring_bell, true};
};

TEST_F(PromptTest, YesOrNo) {
    // YN_OK_CANCEL has an effect only with the roguelike keys, so in the third case o is refused
    // and y is still the answer. With YN_DEFAULT_YES a key that is neither choice means yes.
    const struct {
        Flags<YesNoOption> options;
        bool roguelike;
        std::string choices;
        std::string_view keys;
        bool answer;
    } cases[] = {
        {{}, false, "[y/n]", "xY", true},
        {{}, false, "[y/n]", "\033", false},
        {YN_OK_CANCEL | YN_IGNORE_ESC, false, "[y/n]", "o\033y", true},
        {YN_OK_CANCEL, true, "[(O)k/(C)ancel]", "yc", false},
        {YN_DEFAULT_YES, false, "[Y/n]", "x", true},
    };
    for (const auto& test : cases) {
        const ScopedValue keys(rogue_like_commands, test.roguelike);
        beeps = 0;
        expect_row_then(0, "よい？" + test.choices);
        type(test.keys);
        EXPECT_EQ(ask_yes_no(test.options, "よい？"), test.answer);
        // The last key answers; those before it are refused with one beep each.
        EXPECT_EQ(beeps, text_width(test.keys) - 1);
        EXPECT_EQ(row(0), "");
    }
}

TEST_F(PromptTest, SingleKeys) {
    type("zZ\033");
    EXPECT_EQ(ask_for_key("?"), 'z');
    // With true, Z counts as a cancel; without it z was an ordinary key.
    EXPECT_EQ(ask_for_key("?", true), std::nullopt);
    EXPECT_EQ(ask_for_key("?"), std::nullopt);

    expect_row_then(23, std::string(26, ' ') + "[ 何かキーを押して下さい ]");
    type("x");
    wait_any_key();
    EXPECT_EQ(row(23), "");
}

TEST_F(PromptTest, Quantities) {
    // Backspace before the shown default has nothing to take, so what is typed next still replaces the default;
    // moving past the default keeps it.
    const std::pair<std::string_view, int> cases[] = {{"\r", 1},    {"5\r", 5},    {"a\r", 10},
                                                      {"99\r", 10}, {"-3\r", 0},   {"\033", 0},
                                                      {"\b3\r", 3}, {"\b\b\r", 1}, {"\0060\r", 10}};
    for (const auto& [keys, quantity] : cases) {
        expect_row_then(0, "いくつですか (1-10): 1");
        type(keys);
        EXPECT_EQ(ask_for_quantity(10), quantity) << keys;
    }
    // A waiting repeat count answers in place of the keyboard and is used up by doing so.
    command_repeat_count = 3;
    EXPECT_EQ(ask_for_quantity(10), 3);
    EXPECT_EQ(command_repeat_count, 0);
}

TEST_F(PromptTest, NumbersAreEditedFromTheCurrentValueAndReadFromTheirLeadingDigits) {
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {"\r", 250}, {"42x\r", 42}, {"x\r", 0}, {"\033", std::nullopt}};
    for (const auto& [keys, number] : cases) {
        expect_row_then(0, "Level: 250");
        type(keys);
        EXPECT_EQ(ask_for_number("Level: ", 250, 4), number) << keys;
    }
}

TEST_F(PromptTest, RepeatReplaysTheCommandAndItsAnswers) {
    current_command_key = 'd';
    record_repeat_key();
    type("7\r");
    ask_for_quantity(10);
    EXPECT_EQ(pop_repeat_key(), std::nullopt);

    // Recording n starts the replay: the command turns back into d, and its old answer 7 is
    // brought down to the new maximum of 4 without a key being typed.
    current_command_key = 'n';
    record_repeat_key();
    EXPECT_EQ(current_command_key, 'd');
    EXPECT_EQ(ask_for_quantity(4), 4);
}

TEST_F(PromptTest, TheEditorKeepsCharactersWhole) {
    // The limit is 6 bytes and the default takes 5. Inserting あ after 表 would make 7, so む is
    // dropped whole. After abcde one byte is left: あ does not fit, but f does.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"\r", "表aむ"},
        {"\033", std::nullopt},
        {"x\r", "x"},
        {"\006x\r", "表xaむ"},
        {"\006あ\r", "表あa"},
        {"\004\r", "aむ"},
        {"\b\006\b\r", "aむ"},
        {"\006\006\006\002\b\r", "表む"},
        {"abcdeあ\001f\r", "abcdef"},
    };
    for (const auto& [keys, answer] : cases) {
        type(keys);
        EXPECT_EQ(ask_for_text("名前: ", "表aむ", 6), answer);
    }
    EXPECT_EQ(beeps, 2);
}

TEST_F(PromptTest, WrappingMovesWordsAndKeepsPunctuationCompany) {
    term_change_size(12, 3);
    // Of the 12 columns 11 are used. お moves down with its 。 because the mark may not begin a
    // line. The last row stays blank, so the word lost is not printed.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"one two three", "one two\nthree\n\n"},
        {"あいうえお。か", "あいうえ\nお。か\n\n"},
        {"aあいうえおか\nlost", "aあいうえお\nか\n\n"},
        {"abcdefghijklm", "abcdefghijk\nlm\n\n"},
    };
    for (const auto& [text, shown] : cases) {
        term_clear_all();
        print_wrapped_text(Colour::white, text);
        EXPECT_EQ(screen.screen_text(), shown);
    }
}

TEST_F(PromptTest, ThePagedMenuChoosesByCursorPlaceOrOwnLetter) {
    std::vector<menu_choice> choices;
    for (int i = 0; i < 12; ++i) choices.push_back({"entry " + std::to_string(i), 100 + i});
    choices[1].letter = 'Q';
    // A page holds ten entries. Entry 1 answers to Q in place of b, so b is passed over and c
    // takes entry 2. Q works from the second page too, where c has no entry.
    const std::pair<std::string_view, int> cases[] = {{"8\033\r", 100}, {"bc", 102}, {"6cQ", 101}, {"6a", 110}};
    for (const auto& [keys, value] : cases) {
        type(keys);
        EXPECT_EQ(run_paged_menu(choices, {2, 10, 20}), value) << keys;
    }

    int described = 0;
    TermPoint cursor;
    // Three steps down and a page forward would reach a fourth place; the second page has two
    // entries, so the highlight stops at entry 11. The action looks at the cursor before enter
    // closes the menu.
    type("2226");
    screen.add_action([&] { cursor = term_get_cursor(); });
    type("\r");
    const auto describe = [&](int value) {
        described = value;
        put_text_at_default(30, 5, "the description");
    };
    EXPECT_EQ(run_paged_menu(choices, {2, 10, 20}, describe), 111);
    EXPECT_EQ(described, 111);
    EXPECT_EQ(row(3), " |>>[b]entry 11       |");
    EXPECT_EQ(row(12), " +<= [ 2/ 2] =>-------+");
    // On the letter of the highlighted entry, not after the description.
    EXPECT_EQ(cursor.x, 5);
    EXPECT_EQ(cursor.y, 3);
}

} // namespace
