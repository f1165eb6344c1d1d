/*
 * Runs a test against a scripted terminal that calls back when its keys run out or when the game
 * makes a request. Expectations are queued in the same script as the keys, so they are checked at
 * the moment the game reaches them. A lack of keys is reported once, and the game is then led out
 * with ESC.
 */
#include "support/terminal_test.h"

#include <stdexcept>

#include "core/command_state.h"
#include "core/encoding.h"
#include "core/key_input.h"
#include "core/keymaps.h"
#include "core/macros.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/text.h"

namespace {

/// A failed test is led out of its prompts with ESC. Only one that will not leave is thrown out.
constexpr int max_missing_keys = 100;

} // namespace

TerminalTest::TerminalTest() {
    screen.on_keys_exhausted = [this] { fail_for_lack_of_keys(); };
    screen.on_request = [this](TermRequest code, int) { beeps += code == REQ_BEEP ? 1 : 0; };
}

// Leaves nothing behind for a test that runs next in the same process.
TerminalTest::~TerminalTest() {
    clear_macros();
    keymap_table = {};
    pending_keymap_keys.reset();
    macro_action_active = in_trigger_sequence = discard_keys_pending = false;
    command_repeat_count = queued_command_key = 0;
    clear_message_log();
    message_line_pending = damage_since_more = false;
    messages_since_key = new_message_count = 0;
}

void TerminalTest::expect_row_then(int y, std::string text) {
    // The action runs later, so it holds its own copy of the text. Both sides are turned into
    // UTF-8 to make a mismatch readable.
    screen.add_action([this, y, text] { EXPECT_EQ(cp932_to_utf8(row(y)), cp932_to_utf8(text)) << "in row " << y; });
}

void TerminalTest::expect_on_screen_then(std::string text) {
    screen.add_action([this, text] { EXPECT_TRUE(screen_shows(text)); });
}

testing::AssertionResult TerminalTest::screen_shows(std::string_view text) const {
    return testing::AssertionResult(contains_text(screen.screen_text(), text))
           << "looking for \"" << cp932_to_utf8(text) << "\" in\n"
           << screen.screen_utf8();
}

void TerminalTest::fail_for_lack_of_keys() {
    // Only the first lack is reported, since the later ones follow from it.
    if (missing_keys_ == 0)
        ADD_FAILURE() << "The game waits for a key, and the test has no more:\n" << screen.screen_utf8();
    // Calls 1 to 100 each send an ESC; the 101st throws, which ends a prompt that ESC does not
    // leave.
    if (++missing_keys_ > max_missing_keys) throw std::runtime_error("the game keeps waiting for keys");
    screen.add_keys("\033");
}
