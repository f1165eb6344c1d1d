#pragma once

#include <cstdint>

#include "core/colour.h"
#include "core/text.h"

/// The attribute byte of a cell as an argument: a `Colour`, or a raw byte for pictures and table rows.
struct CellAttribute {
    constexpr CellAttribute(Colour colour) : byte(static_cast<std::uint8_t>(colour)) {}
    constexpr CellAttribute(int raw) : byte(static_cast<std::uint8_t>(raw)) {}

    std::uint8_t byte;
};

/// One column of one row: a byte of text in a colour, or a picture on top of a second picture.
struct TermCell {
    static constexpr std::uint8_t first_half_bit = 0x10;
    static constexpr std::uint8_t second_half_bit = 0x20;
    /// Set in both the attribute and the character of a picture.
    static constexpr std::uint8_t picture_bit = 0x80;
    /// The right half of a two-column picture.
    static constexpr std::uint8_t filler_attr = 0xF0;
    static constexpr std::uint8_t filler_char = 0xFF;

    std::uint8_t attr = 0;
    std::uint8_t character = 0;
    std::uint8_t tile_attr = 0;
    std::uint8_t tile_char = 0;

    constexpr Colour colour() const { return colour_of(attr); }
    constexpr bool is_picture() const { return (attr & character & picture_bit) != 0; }
    constexpr bool is_filler() const { return (attr & filler_attr) == filler_attr; }
    constexpr bool is_second_half() const { return (attr & (picture_bit | second_half_bit)) == second_half_bit; }
    /// A trail byte can have the value of a lead byte, so the attribute has a say too.
    constexpr bool is_first_half() const {
        return (attr & (picture_bit | second_half_bit)) == 0 && is_lead_byte(character);
    }

    friend constexpr bool operator==(TermCell, TermCell) = default;
};
