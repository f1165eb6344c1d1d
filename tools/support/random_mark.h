#pragma once

#include <array>
#include <cstdint>

#include "core/random.h"

/// Where the game's random sequence stands, to tell afterwards whether anything drew from it.
struct RandomMark {
    std::array<std::uint32_t, rng_table_size> table = rng_table;
    std::uint16_t index = rng_index;
    std::uint32_t simple_state = rng_simple_state;

    bool untouched() const { return table == rng_table && index == rng_index && simple_state == rng_simple_state; }
};
