#pragma once

#include <cstdint>
#include <span>

struct int_pair {
    std::int32_t key = 0;
    std::int32_t value = 0;
};

/// Sorts by ascending key. The order that equal keys end up in is the same on every platform, because the
/// allocation tables, and so the game that a seed gives, depend on it.
void sort_int_pairs(std::span<int_pair> pairs);
