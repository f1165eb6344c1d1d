#pragma once

#include <iterator>

/// Entry `index` of a table, its last entry beyond the end and its first below zero.
/// Stat indices, levels and divine ranks can all outgrow the tables that they index.
template <typename Table>
constexpr auto entry_or_last(const Table& table, int index) {
    const int last = static_cast<int>(std::size(table)) - 1;
    return table[index < 0 ? 0 : index > last ? last : index];
}
