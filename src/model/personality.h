#pragma once

#include <cstdint>

/// Rows of `personality_table`.
enum class Personality : std::int16_t {
    ordinary = 0,
    mighty = 1,
    shrewd = 2,
    pious = 3,
    nimble = 4,
    fearless = 5,
    combat = 6,
    lazy = 7,
    sexy = 8,
    lucky = 9,
    patient = 10,
    munchikin = 11,
    chargeman = 12,
    powerless = 13,
    ignorant = 14,
    imbecile = 15,
    slow_witted = 16,
    weak = 17,
    ugly = 18,

    none = 30000,
    variable = 30001, ///< In a species only: chosen at birth.
};

inline constexpr int personality_count = 19;

/// Whether `personality` is a row of the table, rather than none or variable.
constexpr bool is_real(Personality personality) {
    return static_cast<unsigned>(personality) < personality_count;
}
