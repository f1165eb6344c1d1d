#pragma once

#include <array>

#include "model/pos.h"

/// South, north, east, west.
inline constexpr std::array<Pos, 4> straight_steps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

/// South-east, south-west, north-east, north-west.
inline constexpr std::array<Pos, 4> diagonal_steps = {{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

/// The step east or south that crosses a straight step.
constexpr Pos sideways_of(Pos straight) {
    return straight.y != 0 ? Pos{0, 1} : Pos{1, 0};
}

/// The grid `distance` straight steps from `origin`, and the grids on either side of it.
constexpr std::array<Pos, 3> row_of_three(Pos origin, Pos straight, int distance) {
    const Pos middle = origin + straight * distance;
    return {middle, middle + sideways_of(straight), middle - sideways_of(straight)};
}
