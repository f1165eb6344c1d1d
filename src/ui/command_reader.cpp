/*
 * Turns key presses into one command with a repeat count. `read_next_command` clears the shared
 * command state and makes attempts until one yields a key. An attempt starts from a queued key, a
 * typed key or the menu, then handles a count, the prefixes for raw and control keys, and the
 * keymap, whose text is left in `pending_keymap_keys` for the following attempt. The finished
 * command is translated for stores and checked against the inscriptions on worn items, which can
 * turn it into a refused one.
 */
#include "ui/command_reader.h"

#include <algorithm>
#include <utility>

#include "core/key_input.h"
#include "core/keymaps.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/screen_text.h"
#include "core/string_pool.h"
#include "core/text.h"
#include "model/creature.h"
#include "model/options.h"
#include "ui/command_menu.h"

namespace {

constexpr int default_repeat_count = 99;
constexpr int max_repeat_count = 9999;
constexpr int max_keymap_size = 255;
/// The dispatcher ignores it.
constexpr int refused_command = ' ';

constexpr std::string_view command_prompt = "コマンド: ";
constexpr std::string_view auto_repeated_commands = "TBDoc+";

const std::optional<std::string>& keymap_text(int code) {
    return current_keymap()[code];
}

/// Keeps the key that was read last from being translated.
void bypass_keymaps() {
    // An empty text is enough, since `read_command_key` only tests whether there is one. Text that
    // is already waiting is kept.
    if (!pending_keymap_keys) pending_keymap_keys.emplace();
}

int read_first_key(bool in_store) {
    if (queued_command_key != 0) {
        show_message();
        // The queued key is used once, and 0 means that there is none.
        return std::exchange(queued_command_key, 0) & byte_mask;
    }
    message_line_pending = false;
    messages_since_key = 0;
    at_command_prompt = true;
    const int code = read_key();
    const bool asks_for_menu = is_enter_key(code) || to_lower(code) == 'x';
    // Enter and 'x' open the menu only outside stores, with the option on, and when the key has no
    // keymap of its own.
    if (!asks_for_menu || !command_menu || in_store || keymap_text(code)) return code;
    const int chosen = show_command_menu();
    // The keys in the menu tables are already commands, so a keymap must not translate them again.
    bypass_keymaps();
    return chosen;
}

void set_repeat_count(int count) {
    command_repeat_count = count;
    clear_line_and_put_text(0, 0, format_text("回数: %d", count));
}

/// Reads the digits after a "0", and gives the key that ended them.
int read_repeat_count() {
    const int earlier_count = std::exchange(command_repeat_count, 0);
    clear_line_and_put_text(0, 0, "回数: ");
    while (true) {
        const int code = read_key();
        if (code == key::del || code == key::backspace) {
            // Dropping the last digit turns 120 into 12.
            set_repeat_count(command_repeat_count / 10);
        } else if (is_digit(code)) {
            const int count = command_repeat_count * 10 + decimal_digit_value(code);
            // With 1234 on the line, a 5 would make 12345, so it beeps and the count becomes 9999.
            if (count > max_repeat_count) beep_and_discard_keys();
            set_repeat_count(std::min(count, max_repeat_count));
        } else {
            if (command_repeat_count == 0) set_repeat_count(default_repeat_count);
            // A count can be left from an attempt that ended in a keymap, because only
            // `read_next_command` resets it between commands. It then wins over the digits read
            // here.
            if (earlier_count != 0) set_repeat_count(earlier_count);
            return code;
        }
    }
}

/// A cursor key, which only a store lets through, is no command and gives `key::none`.
int ask_for_command_key(std::string_view prompt) {
    const int code = ask_for_key(prompt).value_or(key::escape);
    return is_menu_code(code) ? key::none : code;
}

/// The command key after a count; `key::none` when the player takes the count back.
int read_counted_key() {
    const int ending = read_repeat_count();
    // Space and Enter only close the count, and the command is asked for separately. Another key
    // is the command itself: "025T" gives 'T' with a count of 25.
    if (ending != ' ' && !is_enter_key(ending)) return ending;
    const int code = ask_for_command_key(command_prompt);
    if (code != key::escape) return code;
    command_repeat_count = 0;
    return key::none;
}

/// One attempt at a command; `key::none` when there is more to read.
int read_command_key(bool in_store) {
    int code = read_first_key(in_store);
    erase_row(0);

    // The order of these tests lets the prefixes be combined: a count may be followed by a
    // backslash, and that by '^'.
    if (code == '0') code = read_counted_key();
    if (code == '\\') {
        code = ask_for_command_key(command_prompt);
        bypass_keymaps();
    }
    if (code == '^') {
        code = ask_for_command_key("CTRL: ");
        // ESC stays ESC, so that leaving the prompt is not turned into a control key.
        if (code != key::escape) code = control(code);
    }

    // `key::none` is tested first so that it never indexes the keymap. Keys that come while a
    // keymap text is pending are not translated, so a keymap that contains its own key does not
    // expand forever.
    if (code == key::none || !keymap_text(code) || pending_keymap_keys) return code;
    pending_keymap_keys = keymap_text(code)->substr(0, max_keymap_size);
    return key::none;
}

int store_command_for(int command) {
    switch (command) {
    case 'm':
    case 'p': return 'g';
    case 's': return 'd';
    default: return command;
    }
}

/// The key that the player presses for a command, which is the one that inscriptions name.
int typed_key_for(int command) {
    const Keymap& keymap = current_keymap();
    // Looks for a keymap that is exactly this one character. If the one for 'x' is "l", command
    // 'l' gives 'x'; without a match the command stands for itself.
    const auto mapped = std::ranges::find(keymap, std::string(1, static_cast<char>(command)));
    return mapped == keymap.end() || mapped == keymap.begin() ? command : static_cast<int>(mapped - keymap.begin());
}

/// Asks once for each "^" on a worn item that guards the command.
bool passes_inscription_guards(int command) {
    const int typed = typed_key_for(command);
    bool confirmed = true;
    for (int index = slot::first_equipment; index < slot::count; ++index) {
        const object_record& object = player_creature.inventory[index];
        if (!object.exists()) continue;
        std::string_view inscription = get_shared_string(object.inscription);
        // The search knows Shift JIS, where the second byte of a character can equal '^'. Each
        // round cuts the text behind the mark, so "^d^k" is tested for both keys and "^*" guards
        // every command.
        while (const auto mark = find_char_sjis(inscription, '^')) {
            inscription.remove_prefix(*mark + 1);
            const bool guarded = inscription.starts_with('*') || inscription.starts_with(static_cast<char>(typed));
            // A refusal does not end the loop: the remaining guards are still asked, and one "no"
            // is enough to refuse the command.
            if (guarded && !ask_yes_no("本当ですか? ")) confirmed = false;
        }
    }
    return confirmed;
}

} // namespace

void read_next_command(bool in_store) {
    current_command_key = command_repeat_count = command_direction = 0;
    command_from_menu = false;

    int command = key::none;
    while (command == key::none) command = read_command_key(in_store);

    // A count that the player gave is kept.
    if (always_repeat && command_repeat_count <= 0 &&
        contains_char(auto_repeated_commands, static_cast<char>(command))) {
        command_repeat_count = default_repeat_count;
    }
    if (in_store) command = store_command_for(command);

    current_command_key = passes_inscription_guards(command) ? command : refused_command;
    erase_row(0);
}
