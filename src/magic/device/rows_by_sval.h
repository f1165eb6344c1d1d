#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

/// A row of an item's effect table, with the subtype whose effect it is.
template <typename Effect>
struct SvalRow {
    int sval;
    Effect effect;
};

/// Lays the rows of an effect table out by their subtypes, so that a row cannot slip onto another subtype. A
/// subtype given twice or outside the table stops the build, and so does a missing one unless a `gap` row is given
/// for the subtypes that have no effect.
template <typename Effect, std::size_t Count>
consteval std::array<Effect, Count> rows_by_sval(std::initializer_list<SvalRow<Effect>> rows, Effect gap = nullptr) {
    std::array<Effect, Count> table{};
    for (const SvalRow<Effect>& row : rows) {
        if (row.sval < 0 || row.sval >= static_cast<int>(Count) || table[row.sval] != nullptr) {
            throw std::logic_error("an effect row out of place");
        }
        table[row.sval] = row.effect;
    }
    for (Effect& effect : table) {
        if (effect != nullptr) continue;
        if (gap == nullptr) throw std::logic_error("a subtype without an effect row");
        effect = gap;
    }
    return table;
}
