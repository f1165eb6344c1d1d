#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/colour.h"
#include "model/creature.h"

/// One letter for each equipment slot, then the creature itself.
inline constexpr std::string_view grid_column_letters = "abcdefghijklmnopqrstuvw@";

/// One row of a grid. An empty label leaves its row free.
struct GridRow {
    std::string_view label;
    std::optional<ObjectFlag> flag{};     ///< None in the row of the curses.
    std::optional<ObjectFlag> stronger{}; ///< Marked with a star, over the marks of `flag`.
};

/// Draws rows that tell, slot by slot, where a creature's abilities come from.
class FlagGrid {
public:
    /// The grid has a column for each of the first `slot_count` equipment slots.
    explicit FlagGrid(const creature_record& creature, int slot_count = slot::equipment_count);

    /// What is worn in each slot.
    void draw_flag_grid_slot_symbols(int x, int y) const;
    void draw_flag_grid_row(int x, int y, const GridRow& row) const;
    void draw_rows(int x, int y, std::span<const GridRow> rows) const;

private:
    struct Mark {
        char symbol;
        Colour colour;
    };

    const object_record& worn(int column) const { return creature_.inventory[slot::first_equipment + column]; }
    Mark slot_mark(const object_record& object, const GridRow& row, bool vulnerable) const;
    Mark summary_mark(const GridRow& row, bool vulnerable) const;

    const creature_record& creature_;
    int slot_count_;
    ObjectFlags innate_;
    ObjectFlags timed_;
    ObjectFlags innate_immunities_;
    ObjectFlags timed_immunities_;
    ObjectFlags vulnerabilities_; ///< Without those that an immunity cancels.
};
