#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/flags.h"

// The prompts settle the message line, ask on row 0 and erase it afterwards.

enum YesNoOption : std::uint8_t {
    YN_OK_CANCEL = 0x01, ///< Ask for "o" or "c" while the roguelike keys are on.
    YN_IGNORE_ESC = 0x02,
    YN_NOT_LOGGED = 0x04,
    YN_DEFAULT_YES = 0x08, ///< Every key but "n" and ESC means yes.
};
FLAG_ENUM(YesNoOption);

/// While set, single-key prompts read through `read_menu_key`. The store screen sets it.
inline bool menu_keys_mode = false;

bool ask_yes_no(Flags<YesNoOption> options, std::string_view question);
inline bool ask_yes_no(std::string_view question) {
    return ask_yes_no({}, question);
}

/// One key; nothing for ESC, and for "z" or "Z" if `z_cancels`.
std::optional<int> ask_for_key(std::string_view prompt, bool z_cancels = false);

/// A line of at most `max_bytes`, edited from `initial`; nothing for ESC.
std::optional<std::string> ask_for_text(std::string_view prompt, std::string_view initial, int max_bytes);

/// A number edited from `current`, read from the digits that the answer begins with; nothing for ESC.
std::optional<int> ask_for_number(std::string_view prompt, int current, int max_bytes);

/// 1 to `max`, or 0 when cancelled. A count typed before the command, or a repeated answer, is used without asking.
int ask_for_quantity(std::string_view prompt, int max);
/// The same with the standard prompt.
int ask_for_quantity(int max);

/// Asks for any key on `row`.
void wait_any_key(int row = 23);

/// The line editor, at the cursor: the text after Return, nothing for ESC.
std::optional<std::string> edit_text_line(std::string_view initial, int max_bytes, bool allow_keypad = true);
