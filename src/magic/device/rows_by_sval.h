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

namespace rows_by_sval_detail {

/// Places each row on its subtype and tells which subtypes got one. Which are filled is kept apart from the
/// pointers, since a function's address may not be compared in a constant expression in every build.
template <typename Effect, std::size_t Count>
consteval std::array<bool, Count> place_rows(std::array<Effect, Count>& table,
                                             std::initializer_list<SvalRow<Effect>> rows) {
    std::array<bool, Count> filled{};
    for (const SvalRow<Effect>& row : rows) {
        if (row.sval < 0 || row.sval >= static_cast<int>(Count) || filled[row.sval]) {
            throw std::logic_error("an effect row out of place");
        }
        table[row.sval] = row.effect;
        filled[row.sval] = true;
    }
    return filled;
}

} // namespace rows_by_sval_detail

/// Lays the rows of an effect table out by their subtypes, so that a row cannot slip onto another subtype. A
/// subtype given twice, outside the table or not at all stops the build.
template <typename Effect, std::size_t Count>
consteval std::array<Effect, Count> rows_by_sval(std::initializer_list<SvalRow<Effect>> rows) {
    std::array<Effect, Count> table{};
    for (const bool filled : rows_by_sval_detail::place_rows(table, rows)) {
        if (!filled) throw std::logic_error("a subtype without an effect row");
    }
    return table;
}

/// The same, with `gap` for the subtypes that have no effect.
template <typename Effect, std::size_t Count>
consteval std::array<Effect, Count> rows_by_sval(std::initializer_list<SvalRow<Effect>> rows, Effect gap) {
    std::array<Effect, Count> table{};
    const std::array<bool, Count> filled = rows_by_sval_detail::place_rows(table, rows);
    for (std::size_t sval = 0; sval < Count; ++sval) {
        if (!filled[sval]) table[sval] = gap;
    }
    return table;
}
