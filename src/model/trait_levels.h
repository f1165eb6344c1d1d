#pragma once

#include <array>
#include <cstdint>

#include "core/flags.h"
#include "model/trait.h"

/// The levels between which a race or species gives its members each trait.
struct trait_level_table {
    static constexpr int size = 1000;

    std::array<std::uint8_t, size> gain{}; ///< 0: never.
    std::array<std::uint8_t, size> lose{};
    std::array<std::uint8_t, size> chance{}; ///< Read from the data; no rule consults it.

    /// Whether the trait is given at any level.
    bool has(Trait trait) const { return gain[index_of(trait)] != 0; }

    bool grants(Trait trait, int level) const {
        const int number = index_of(trait);
        return gain[number] != 0 && gain[number] <= level && level < lose[number];
    }
};
