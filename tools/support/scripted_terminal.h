#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "term/terminal.h"

/// A main terminal without a window, for tests and tools. It is `window_terminals[0]` and current while it lives.
/// A key is handed over only when the game waits for one, so discarding typed-ahead keys never eats the script.
class ScriptedTerminal {
public:
    explicit ScriptedTerminal(int columns = 80, int rows = 24);
    ~ScriptedTerminal();
    ScriptedTerminal(const ScriptedTerminal&) = delete;
    ScriptedTerminal& operator=(const ScriptedTerminal&) = delete;

    /// Appends key bytes to the script. The sequence of a special key arrives in one piece, as from a keyboard.
    void add_keys(std::string_view keys);
    /// The same for escaped text such as "\e" and "^X". It is decoded once the game gets to it, so it can name
    /// special keys that a preference file has yet to define.
    void add_key_text(std::string_view text);
    /// Runs `action` when the game waits for a key at this point of the script.
    void add_action(std::function<void()> action);

    bool finished() const { return script_.empty(); }
    /// Drops what is left of the script, which starts again as in a terminal just made.
    void clear_script() { std::deque<Step>().swap(script_); }

    /// A row in CP932, without trailing blanks. A picture reads as "?".
    std::string row(int y) const;
    /// All rows, each ended by a line feed.
    std::string screen_text() const;
    std::string screen_utf8() const;

    terminal& term() { return term_; }
    /// What a window would show: every cell as the terminal last painted it there. Text keeps only its colour and
    /// byte, a wiped cell is zero, and a picture two columns wide leaves a filler in its second column.
    const window_buffer& painted() const { return painted_; }

    /// Called when the game waits and the script is used up. It must add keys, or not return.
    std::function<void()> on_keys_exhausted;
    /// Sees every request that the game sends, such as beeps and sounds.
    std::function<void(TermRequest code, int value)> on_request;

private:
    struct Step {
        std::string keys;
        std::string key_text;
        std::function<void()> action;
    };

    void hand_over_key();
    void run_next_step();
    void install_painting_hooks();
    /// Null outside the terminal.
    TermCell* painted_cell(int x, int y);

    terminal term_;
    window_buffer painted_;
    std::deque<Step> script_;
};
