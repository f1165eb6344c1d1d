#pragma once

#include <optional>
#include <string>

#include "core/keys.h"

/// The rest of the keymap text that `read_key` is handing out. An empty text still counts as pending: the key that
/// was read last came from a keymap, or must not be translated by one.
inline std::optional<std::string> pending_keymap_keys;
/// The keys of a macro's action are being read.
inline bool macro_action_active = false;
/// The bytes of a special key that matched no macro are being dropped.
inline bool in_trigger_sequence = false;
/// The keys that were collected while matching a macro pattern.
inline std::string trigger_keys;

// These apply to the next `read_key`, which clears them.
inline bool discard_keys_pending = false; ///< Throw away whatever was typed ahead.
inline bool read_key_no_wait = false;     ///< Give `key::none` when no key is waiting.
inline bool read_key_raw = false;         ///< Do not expand macros.
inline bool at_command_prompt = false;    ///< Leave the cursor's visibility alone.

/// A key's own byte, without what a macro or keymap adds above it.
inline constexpr int byte_mask = 0xFF;

/// The next key. Refreshes the screen before it waits.
int read_key();

/// The next key if one is waiting, else `key::none`.
inline int poll_key() {
    read_key_no_wait = true;
    return read_key();
}

/// The next byte of the queue, whatever it is.
inline int read_raw_key() {
    read_key_raw = true;
    return read_key();
}

/// The whole burst of codes that one key press sends, as a macro's trigger: the first key, and all that came with
/// it. What was typed ahead is thrown away first.
std::string read_key_burst();

/// A key for menus and editors: macros are not expanded, and cursor keys give the menu codes.
int read_menu_key(bool allow_keypad = true);

/// One key from the queue; `key::none` when it started a macro, whose action is then next in the queue.
int read_key_expanding_macros();

/// Drops what is left of the macro action that is being read.
void discard_macro_action();

/// Refuses a key: refreshes, rings the bell if the player wants it, and throws away what was typed ahead.
void beep_and_discard_keys();
