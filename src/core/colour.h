#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class Colour : std::uint8_t {
    dark = 0,
    white = 1,
    slate = 2,
    orange = 3,
    red = 4,
    green = 5,
    blue = 6,
    umber = 7,
    light_dark = 8,
    light_white = 9,
    violet = 10,
    yellow = 11,
    light_red = 12,
    light_green = 13,
    light_blue = 14,
    light_umber = 15,
    /// A colour letter that names no colour; nothing is drawn in it.
    unknown = 255,
};

inline constexpr int colour_count = 16;

/// How data files and text markup spell the colours, in the order of their numbers.
inline constexpr std::string_view colour_letters = "dwsorgbuDWvyRGBU";

constexpr std::optional<Colour> colour_letter_to_index(char letter) {
    const auto position = colour_letters.find(letter);
    if (position == std::string_view::npos) return std::nullopt;
    return static_cast<Colour>(position);
}

/// The text colour held in the low bits of a cell attribute.
constexpr Colour colour_of(int attribute) {
    return static_cast<Colour>(attribute & (colour_count - 1));
}

struct ColourEntry {
    std::uint8_t simple_index = 0; ///< The colour's stand-in on a 16-colour display.
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(ColourEntry, ColourEntry) = default;
};

/// What each attribute looks like. The front end picks up changes at the next REQ_APPLY_SETTINGS.
extern std::array<ColourEntry, 256> colour_table;
