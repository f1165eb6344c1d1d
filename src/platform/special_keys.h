#pragma once

#include <string>

#include "platform/host.h"

// Keys that type nothing, and any key with Alt, reach the game as trigger sequences: 0x1F, the modifiers
// "C", "S", "A", then "x", "K" for a key of the keypad, the scan code in two hexadecimal digits, and 0x0D.
// The preference files name the triggers by these codes.

/// Virtual-key numbers of the keys that the host must tell apart.
namespace vk {
inline constexpr int back = 0x08;
inline constexpr int tab = 0x09;
inline constexpr int clear = 0x0C;
inline constexpr int enter = 0x0D;
inline constexpr int shift = 0x10;
inline constexpr int control = 0x11;
inline constexpr int alt = 0x12;
inline constexpr int pause = 0x13;
inline constexpr int capital = 0x14;
inline constexpr int kana = 0x15;
inline constexpr int kanji = 0x19;
inline constexpr int escape = 0x1B;
inline constexpr int convert = 0x1C;
inline constexpr int nonconvert = 0x1D;
inline constexpr int space = 0x20;
inline constexpr int page_up = 0x21;
inline constexpr int page_down = 0x22;
inline constexpr int end = 0x23;
inline constexpr int home = 0x24;
inline constexpr int left = 0x25;
inline constexpr int up = 0x26;
inline constexpr int right = 0x27;
inline constexpr int down = 0x28;
inline constexpr int print_screen = 0x2C;
inline constexpr int insert = 0x2D;
inline constexpr int delete_key = 0x2E;
inline constexpr int help = 0x2F;
inline constexpr int digit_0 = 0x30;
inline constexpr int letter_a = 0x41;
inline constexpr int left_windows = 0x5B;
inline constexpr int right_windows = 0x5C;
inline constexpr int applications = 0x5D;
inline constexpr int numpad_0 = 0x60;
inline constexpr int multiply = 0x6A;
inline constexpr int add = 0x6B;
inline constexpr int separator = 0x6C;
inline constexpr int subtract = 0x6D;
inline constexpr int decimal = 0x6E;
inline constexpr int divide = 0x6F;
inline constexpr int f1 = 0x70;
inline constexpr int f24 = 0x87;
inline constexpr int num_lock = 0x90;
inline constexpr int scroll_lock = 0x91;
inline constexpr int left_shift = 0xA0;
// The punctuation keys of the main block, named by what they type unshifted.
inline constexpr int semicolon = 0xBA;
inline constexpr int equals = 0xBB;
inline constexpr int comma = 0xBC;
inline constexpr int minus = 0xBD;
inline constexpr int period = 0xBE;
inline constexpr int slash = 0xBF;
inline constexpr int grave = 0xC0;
inline constexpr int left_bracket = 0xDB;
inline constexpr int backslash = 0xDC;
inline constexpr int right_bracket = 0xDD;
inline constexpr int apostrophe = 0xDE;
inline constexpr int right_alt = 0xA5;
} // namespace vk

/// The next typed character is dropped: the key already went in as a trigger.
inline bool skip_next_char = false;

/// The trigger sequence of a key-down, or nothing for a key that the game should see as the character it types.
/// It also decides `skip_next_char`.
std::optional<std::string> special_key_sequence(const host::KeyEvent& key);

/// Appends a key-down's trigger sequence to the current terminal's queue; false when the key is not encoded.
bool encode_special_key(const host::KeyEvent& key);
