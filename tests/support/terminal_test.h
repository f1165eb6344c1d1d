#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/scripted_terminal.h"

/// A test on an 80 by 24 scripted terminal. It fails when the game waits for a key that the test did not type.
class TerminalTest : public testing::Test {
protected:
    TerminalTest();
    ~TerminalTest() override;

    /// Appends key bytes to the script: `type("ab\r")`, with ESC as "\033".
    void type(std::string_view keys) { screen.add_keys(keys); }

    /// Checks, when the game waits for a key at this point of the script, that a row or the screen shows `text`.
    void expect_row_then(int y, std::string text);
    void expect_on_screen_then(std::string text);

    std::string row(int y) const { return screen.row(y); }
    testing::AssertionResult screen_shows(std::string_view text) const;

    ScriptedTerminal screen;
    /// Only counted while `ring_bell` is on.
    int beeps = 0;

private:
    void fail_for_lack_of_keys();

    int missing_keys_ = 0;
};
