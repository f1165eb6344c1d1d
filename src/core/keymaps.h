#pragma once

#include <array>
#include <optional>
#include <string>

inline constexpr int standard_keymap_mode = 0;
inline constexpr int roguelike_keymap_mode = 1;
inline constexpr int keymap_mode_count = 2;

/// For each key, the keys that it stands for at the command prompt.
using Keymap = std::array<std::optional<std::string>, 256>;

inline std::array<Keymap, keymap_mode_count> keymap_table;

/// The mode that `rogue_like_commands` selects.
int current_keymap_mode();

inline Keymap& current_keymap() {
    return keymap_table[current_keymap_mode()];
}

/// The keypad direction that a key stands for; 0 for none, and for 5.
int key_to_direction(int code);
