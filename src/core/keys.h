#pragma once

/// A key is an `int`: a byte from 0 to 255, or one of the menu codes.
namespace key {
inline constexpr int none = 0;
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int line_feed = 10;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int del = 127;

// Bytes that steer macro handling and never reach a command.
inline constexpr int ignored = 29;
inline constexpr int macro_end = 30;
inline constexpr int trigger_start = 31;
inline constexpr int trigger_end = 13;

// Commands that no keyboard sends.
inline constexpr int save_and_quit = 252;
inline constexpr int enter_store = 253;
inline constexpr int enter_building = 254;
inline constexpr int enter_quest = 255;

// The menu codes of `read_menu_key`, and the modifier bits that can be added to them.
inline constexpr int first_menu_code = 0xF000;
inline constexpr int down = 0xF001;
inline constexpr int left = 0xF002;
inline constexpr int right = 0xF003;
inline constexpr int up = 0xF004;
inline constexpr int page_up = 0xF005;
inline constexpr int page_down = 0xF006;
inline constexpr int home = 0xF007;
inline constexpr int end = 0xF008;
inline constexpr int with_shift = 0x100;
inline constexpr int with_control = 0x200;
} // namespace key

/// The key that `letter` gives with Ctrl held: `case control('S'):`.
constexpr int control(int letter) {
    return letter & 0x1F;
}

/// Return or line feed.
constexpr bool is_enter_key(int code) {
    return code == key::enter || code == key::line_feed;
}

constexpr bool is_menu_code(int code) {
    return code >= key::first_menu_code;
}
