#pragma once

#include <cstdint>
#include <vector>

/// One chance of an object kind or species to be drawn.
struct alloc_entry {
    std::int16_t index = 0;
    std::uint8_t level = 0;
    std::uint8_t weight_a = 0; ///< From the data.
    std::uint8_t weight_b = 0; ///< After the filters.
    std::uint8_t weight_c = 0; ///< In the current draw.
};

/// Ordered by level.
inline std::vector<alloc_entry> kind_allocation_table;

/// Ordered by level, but entry 0 and the entries of species that are never drawn are all zero.
inline std::vector<alloc_entry> species_alloc_table;

void init_allocation_tables();
