#pragma once

#include <cstdint>

/// Two bits: 1 female, 2 male.
enum class Sex : std::int16_t {
    sexless = 0,
    female = 1,
    male = 2,
    both = 3,

    unchosen = 255,   ///< In a record before its birth.
    none = 30000,     ///< In a species only: born sexless.
    variable = 30001, ///< In a species only: chosen at birth.
};

inline constexpr int sex_count = 4;

constexpr bool has_female_bit(Sex sex) {
    return (static_cast<int>(sex) & static_cast<int>(Sex::female)) != 0;
}
constexpr bool has_male_bit(Sex sex) {
    return (static_cast<int>(sex) & static_cast<int>(Sex::male)) != 0;
}
