#pragma once

#include <string_view>

#include "core/format.h"

/// Row 0 holds text that the player has not acknowledged yet.
inline bool message_line_pending = false;
/// Messages logged since the last key prompt; negative after ESC at the more-prompt.
inline int messages_since_key = 0;
/// The player was hurt, so `auto_more` must not skip the next more-prompt.
inline bool damage_since_more = false;

/// Shows a text on the message line and logs it.
void show_message(std::string_view text);

/// Settles the message line: lets the player read what is pending, then clears it.
void show_message();

template <typename... Arguments>
void show_message_formatted(std::string_view format, const Arguments&... arguments) {
    show_message(format_text(format, arguments...));
}

/// Shows the more-prompt at `column` of row 0 and waits, unless the options skip it. Then clears the row.
void wait_for_more_key(int column);
