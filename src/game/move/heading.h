#pragma once

#include <algorithm>
#include <array>

#include "model/pos.h"

/// The direction some eighths of a circle to the left of a real direction; to the right when negative.
constexpr int turned_direction(int direction, int eighths) {
    constexpr std::array circle = {1, 2, 3, 6, 9, 8, 7, 4};
    const int home = static_cast<int>(std::find(circle.begin(), circle.end(), direction) - circle.begin());
    return circle[(home + eighths + 8) % 8];
}

constexpr bool is_diagonal(int direction) {
    return direction % 2 != 0;
}

/// After a step, the grids up to this many eighths to either side have just become adjacent.
constexpr int newly_adjacent_spread(int direction) {
    return is_diagonal(direction) ? 2 : 1;
}

/// The keypad direction of a step; `direction_here` for none, and 0 for an offset that is no step.
constexpr int offset_to_direction(Pos offset) {
    for (int direction = 1; direction <= 9; ++direction) {
        if (direction_steps[direction] == offset) return direction;
    }
    return 0;
}
