/*
 * Feeds key bytes to the input layer and checks what the game reads once triggers, macros and
 * keymaps have been applied. The fixture swaps in a small set of trigger definitions, so the
 * expected byte sequences can be worked out by hand. Keys arrive in two ways: term_queue_key puts
 * them in the queue at once, while those given to type come when the game waits for a key.
 */
#include "core/key_input.h"

#include "core/input_options.h"
#include "core/key_text.h"
#include "core/keymaps.h"
#include "core/macros.h"
#include "core/scoped_value.h"
#include "support/terminal_test.h"
#include "term/key_queue.h"

namespace {

class KeyInputTest : public TerminalTest {
protected:
    /// What the game reads when all of `keys` are already waiting.
    static std::string read_burst(std::string_view keys) {
        for (const char code : keys) term_queue_key(code);
        std::string read;
        while (const int code = poll_key()) read += static_cast<char>(code);
        return read;
    }

    // In the template, & takes the letters of the modifiers and # the key's code. A key has one
    // code without shift and one with it, so Down is x50 and control-shift-Down is CSx51, between
    // \037 and \r.
    ScopedValue<std::string> sequence{trigger_template, "&x#"};
    ScopedValue<std::string> letters{trigger_modifier_chars, "CSA"};
    ScopedValue<std::vector<std::string>> names{trigger_modifier_names, {"control-", "shift-", ""}};
    ScopedValue<std::vector<TriggerKey>> triggers{trigger_definitions, {{"Down", "50", "51"}, {"KP_8", "48", "48"}}};
};

TEST_F(KeyInputTest, KeyTextRoundTrips) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(\e\s\\\^^Aa\xC8)", "\033 \\^\001a\xC8"},
        {R"(\[Down]z)", "\037x50\rz"},
        {R"(\[control-shift-Down])", "\037CSx51\r"},
        {R"(^_x99\r)", "\037x99\r"},
    };
    for (const auto& [text, keys] : cases) {
        EXPECT_EQ(decode_key_text(text), keys);
        EXPECT_EQ(encode_key_text(keys), text);
    }
}

TEST_F(KeyInputTest, OddKeyTextIsDecodedSafely) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(\101\q)", "A"},         {R"(a\x4)", "a"},  {R"(a\1)", "a"},    {"a^", "a"},
        {R"(\[nope]a)", "\037\ra"}, {R"(\[ab)", "ab"}, {"表タe", "表タe"}, {R"(\[SHIFT-down])", "\037Sx51\r"},
    };
    for (const auto& [text, keys] : cases) EXPECT_EQ(decode_key_text(text), keys);
}

TEST_F(KeyInputTest, TheLongestPatternWinsAndActionsAreNotExpandedAgain) {
    add_macro("ab", "1");
    add_macro("abc", "2ab");
    EXPECT_EQ(read_burst("ab"), "1");
    EXPECT_EQ(read_burst("abc"), "2ab");
    // When abc fails to complete at d, the shorter match ab still counts and d is read by itself.
    EXPECT_EQ(read_burst("abd"), "1d");
    EXPECT_EQ(read_burst("aab"), "a1");
    // A trigger without a macro is swallowed whole, up to its \r.
    EXPECT_EQ(read_burst("\037x99\rz"), "z");
}

TEST_F(KeyInputTest, AKeyBurstIsOnePressWholeAndUnexpandedWithWhatWasTypedAheadDropped) {
    add_macro("\037x50\r", "zz");
    // This key is already queued when the burst is asked for, so it is the one dropped.
    term_queue_key('q');
    type("\037x50\ra");
    EXPECT_EQ(read_key_burst(), "\037x50\r");
    EXPECT_EQ(read_key(), 'a');
}

TEST_F(KeyInputTest, AFullMacroTableRefusesOnlyNewPatterns) {
    for (int i = 0; i < max_macros; ++i) ASSERT_TRUE(add_macro(std::to_string(i), "a"));
    EXPECT_FALSE(add_macro("new", "a"));
    EXPECT_TRUE(add_macro("7", "b"));
    EXPECT_EQ(find_macro_by_pattern("7")->action, "b");
}

TEST_F(KeyInputTest, MenusSeeCursorKeysAndNoMacros) {
    add_macro(decode_key_text(R"(\[shift-Down])"), ".2");
    add_macro(decode_key_text(R"(\[KP_8])"), "8");
    add_macro("m", "xyz");
    screen.add_key_text(R"(\[shift-Down]\[KP_8]m\[KP_8]!)");
    EXPECT_EQ(read_menu_key(), key::down | key::with_shift);
    EXPECT_EQ(read_menu_key(), key::up);
    EXPECT_EQ(read_menu_key(), 'm');
    // With false the keypad's 8 comes as a digit and not as key::up. The ! read next shows that no
    // macro text was left behind.
    EXPECT_EQ(read_menu_key(false), '8');
    EXPECT_EQ(read_key(), '!');
}

TEST_F(KeyInputTest, ARefusedKeyThrowsAwayMacrosAndKeymaps) {
    add_macro("m", "xyz");
    type("m!");
    EXPECT_EQ(read_key(), 'x');
    // Two leftovers must go, yz from the macro and abc from the keymap; the ! that was really
    // typed stays.
    pending_keymap_keys = "abc";
    beep_and_discard_keys();
    EXPECT_EQ(read_key(), '!');
}

TEST_F(KeyInputTest, DirectionsComeFromDigitsOrTheCurrentKeymap) {
    keymap_table[roguelike_keymap_mode]['n'] = ";3";
    // Zero means no direction. The keymap for n belongs to the roguelike set, so it counts only
    // once that set is switched on.
    EXPECT_EQ(key_to_direction('n') + key_to_direction('5') + key_to_direction(key::down), 0);
    const ScopedValue roguelike(rogue_like_commands, true);
    EXPECT_EQ(key_to_direction('n'), 3);
    EXPECT_EQ(key_to_direction('6'), 6);
}

} // namespace
