#pragma once

#include <cstdint>
#include <string>

#include "core/format.h"

/// Ten pounds are this many grams.
inline constexpr int grams_per_ten_pounds = 4536;

/// A weight in tenths of a pound, in the unit that the player reads.
constexpr int to_tenths_of_kilogram(int weight) {
    return static_cast<int>(std::int64_t{weight} * grams_per_ten_pounds / 10000);
}

/// A weight in tenths of a pound as lists show it, such as "  4.5 kg".
inline std::string weight_text(int weight) {
    const int tenths = to_tenths_of_kilogram(weight);
    return format_text("%3d.%1d kg", tenths / 10, tenths % 10);
}
