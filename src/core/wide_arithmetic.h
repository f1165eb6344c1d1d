#pragma once

#include <cstdint>

// Experience, mana and hit points are stored as a whole part and a 32-bit fraction: the two words of one number.

constexpr std::uint64_t join_words(std::uint32_t high, std::uint32_t low) {
    return std::uint64_t{high} << 32 | low;
}

constexpr std::uint32_t high_word(std::uint64_t value) {
    return static_cast<std::uint32_t>(value >> 32);
}

constexpr std::uint32_t low_word(std::uint64_t value) {
    return static_cast<std::uint32_t>(value);
}

/// The product modulo 2^64.
[[nodiscard]] constexpr std::uint64_t multiply_64(std::uint64_t value, std::uint32_t factor) {
    return value * factor;
}

/// The quotient; a zero divisor leaves the value as it is.
[[nodiscard]] constexpr std::uint64_t divide_64(std::uint64_t value, std::uint64_t divisor) {
    return divisor == 0 ? value : value / divisor;
}
