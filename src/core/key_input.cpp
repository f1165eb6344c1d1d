/*
 * Hands keys to the game from the rest of a keymap's text or, when there is none, from the main
 * terminal's queue, expanding macros on the way. `read_key` picks the source, `read_typed_key`
 * prepares the cursor and the terminal, and `read_queued_key` loops until a key passes the filter.
 * A macro works by pushing its action back into the queue, in front of what was typed. The shared
 * `trigger_keys` outlives the read, which is how `read_menu_key` learns what was really pressed.
 */
#include "core/key_input.h"

#include <algorithm>
#include <utility>

#include "core/game_hooks.h"
#include "core/input_options.h"
#include "core/key_text.h"
#include "core/macros.h"
#include "core/message.h"
#include "core/saved_screen.h"
#include "term/key_queue.h"
#include "term/screen.h"

namespace {

struct MenuKey {
    // Ends in "]" because it is compared with all that remains of "\[...]" once the modifiers are
    // gone.
    std::string_view name;
    int code;
    bool on_keypad;
};

constexpr MenuKey menu_keys[] = {
    {"Down]", key::down, false},         {"Left]", key::left, false},
    {"Right]", key::right, false},       {"Up]", key::up, false},
    {"Page_Up]", key::page_up, false},   {"Page_Down]", key::page_down, false},
    {"Home]", key::home, false},         {"End]", key::end, false},
    {"KP_Down]", key::down, true},       {"KP_Left]", key::left, true},
    {"KP_Right]", key::right, true},     {"KP_Up]", key::up, true},
    {"KP_Page_Up]", key::page_up, true}, {"KP_Page_Down]", key::page_down, true},
    {"KP_Home]", key::home, true},       {"KP_End]", key::end, true},
    {"KP_2]", key::down, true},          {"KP_4]", key::left, true},
    {"KP_6]", key::right, true},         {"KP_8]", key::up, true},
    {"KP_9]", key::page_up, true},       {"KP_3]", key::page_down, true},
    {"KP_7]", key::home, true},          {"KP_1]", key::end, true},
};

int await_key() {
    return *term_take_key(true);
}

std::optional<int> take_waiting_key() {
    return term_take_key(false);
}

bool key_is_waiting() {
    return term_take_key(false, false).has_value();
}

/// Gives the next key of a sequence 450 ms to arrive.
std::optional<int> await_key_briefly() {
    for (int pause = 10; pause < 100; pause += 10) {
        if (const auto code = take_waiting_key()) return code;
        term_delay(pause);
    }
    return take_waiting_key();
}

/// Puts keys in front of the queue. False when it overflowed.
bool unread_keys(std::string_view keys) {
    // Goes backwards, since each key lands in front of the one before: for "ab", "b" is queued
    // first, so that "a" is read first.
    return std::all_of(keys.rbegin(), keys.rend(), term_queue_key_first);
}

void collect_trigger_keys() {
    while (macro_pattern_continues(trigger_keys)) {
        const auto code = await_key_briefly();
        if (!code) return;
        trigger_keys += static_cast<char>(*code);
    }
}

void start_macro(const Macro& macro) {
    // Keys beyond the pattern go back first, then the end mark, then the action. If the pattern is
    // "ab" and "abc" was collected, the queue reads: action, `macro_end`, "c".
    if (!unread_keys(std::string_view(trigger_keys).substr(macro.pattern.size()))) return;
    macro_action_active = true;
    if (term_queue_key_first(key::macro_end)) unread_keys(macro.action);
}

/// Whether the game may see this key. Tracks the sequences of special keys that matched no macro.
bool passes_filter(int code) {
    if (code == key::ignored) return false;
    if (in_trigger_sequence) {
        in_trigger_sequence = code > ' ' && code <= key::del;
        return false;
    }
    in_trigger_sequence = code == key::trigger_start;
    return !in_trigger_sequence && code != key::macro_end && code != key::none;
}

/// Reads from the current terminal's queue. What `drawn_on` holds is shown before any wait.
int read_queued_key(terminal* drawn_on) {
    bool refreshed = false;
    while (true) {
        // A raw poll does not leave here: it goes on to `await_key_briefly`, so that the later
        // bytes of one key press have time to arrive.
        if (read_key_no_wait && !read_key_raw && !key_is_waiting()) return key::none;
        if (!refreshed && !key_is_waiting()) {
            const CurrentTerminal drawing(drawn_on);
            term_refresh();
            game_hooks.waiting_for_key();
            refreshed = true;
        }
        if (read_key_raw) return read_key_no_wait ? await_key_briefly().value_or(key::none) : await_key();
        // The `key::none` of a macro that has just started is filtered out, and the next round
        // reads its action.
        if (const int code = read_key_expanding_macros(); passes_filter(code)) return code;
    }
}

int read_typed_key() {
    // An empty text is cleared too, so that this key can be told from one that a keymap gave.
    pending_keymap_keys.reset();
    if (discard_keys_pending) {
        macro_action_active = in_trigger_sequence = false;
        term_discard_keys();
    }

    const bool cursor_was_visible = term_cursor_visible();
    if (!read_key_no_wait && (!at_command_prompt || screen_saved_count != 0)) term_set_cursor_visible(true);

    terminal* const drawn_on = current_terminal;
    // Keys come from the first window's queue whichever terminal is current. `drawn_on` is made
    // current again before the cursor is restored, as the cursor was changed there.
    term_make_current(window_terminals[0]);
    const int code = read_queued_key(drawn_on);
    term_make_current(drawn_on);

    term_set_cursor_visible(cursor_was_visible);
    return code;
}

int take_keymap_key() {
    const int code = pending_keymap_keys->front();
    pending_keymap_keys->erase(0, 1);
    return code;
}

bool skip_prefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<int> menu_code_of(std::string_view key_text, bool with_keypad) {
    if (!skip_prefix(key_text, "\\[")) return std::nullopt;
    int modifiers = 0;
    if (skip_prefix(key_text, "shift-")) modifiers |= key::with_shift;
    if (skip_prefix(key_text, "control-")) modifiers |= key::with_control;
    for (const MenuKey& row : menu_keys) {
        if (row.name == key_text && (with_keypad || !row.on_keypad)) return row.code | modifiers;
    }
    return std::nullopt;
}

} // namespace

int read_key() {
    const bool from_keymap = pending_keymap_keys && !pending_keymap_keys->empty() && !discard_keys_pending;
    const int code = from_keymap ? take_keymap_key() : read_typed_key();
    read_key_no_wait = read_key_raw = at_command_prompt = discard_keys_pending = false;
    return code;
}

int read_key_expanding_macros() {
    messages_since_key = 0;
    if (macro_action_active) {
        // Macros are not matched here, so an action cannot start another macro. The end mark or an
        // empty queue closes the action.
        const int code = take_waiting_key().value_or(key::none);
        macro_action_active = code != key::none && code != key::macro_end;
        return code;
    }

    const int code = await_key();
    if (code == key::macro_end || in_trigger_sequence) return code;

    trigger_keys.assign(1, static_cast<char>(code));
    collect_trigger_keys();
    if (const Macro* macro = find_longest_macro(trigger_keys)) {
        start_macro(*macro);
        return key::none;
    }
    // No macro fits: with "ab" collected, "b" goes back into the queue and "a" is handed out.
    return unread_keys(std::string_view(trigger_keys).substr(1)) ? code : key::none;
}

void discard_macro_action() {
    // Stops at the end mark, so keys typed after the macro stay in the queue.
    while (macro_action_active) {
        const int code = take_waiting_key().value_or(key::none);
        macro_action_active = code != key::none && code != key::macro_end;
    }
}

std::string read_key_burst() {
    discard_keys_pending = true;
    std::string keys(1, static_cast<char>(read_raw_key()));
    while (true) {
        read_key_no_wait = true;
        const int code = read_raw_key();
        if (code == key::none) break;
        keys += static_cast<char>(code);
    }
    return keys;
}

int read_menu_key(bool allow_keypad) {
    trigger_keys.clear();
    const int code = read_key();
    const std::string typed = std::exchange(trigger_keys, {});

    // One typed key that started a macro is given as typed. A longer sequence is turned into its
    // name, such as "\[shift-Up]", and looked up; without a match the code from `read_key` stands.
    const std::optional<int> unexpanded =
        typed.size() == 1 && macro_action_active
            ? typed.front()
            : menu_code_of(encode_key_text(typed), allow_keypad && numpad_as_cursorkey);
    if (unexpanded) discard_macro_action();
    return unexpanded.value_or(code);
}

void beep_and_discard_keys() {
    term_refresh();
    if (ring_bell) term_send_request(REQ_BEEP);
    // Takes effect at the next `read_key`, where it also ends a macro action or keymap in
    // progress.
    discard_keys_pending = true;
}
