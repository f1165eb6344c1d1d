#pragma once

#include <optional>

/// The PC scan code of the key at a place of the keyboard, given as the desktop's keycode where X11 and Wayland
/// number the places: the Linux input code plus 8. Nothing for a code that no PC key has.
std::optional<int> scan_code_at(unsigned keycode);
