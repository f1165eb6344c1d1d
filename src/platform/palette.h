#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/colour.h"
#include "platform/host.h"

// Screens with few colours. A screen of 4 bits per pixel draws each game colour with one of the standard sixteen;
// a palette-based screen draws from a logical palette of the tiles' colours followed by the sixteen game colours.

/// Each game colour's place among the standard sixteen; the front end stores it in `colour_table` at start-up, and
/// a colour line of a preference file may change it there.
inline constexpr std::array<std::uint8_t, 256> standard_colour_places = {0, 7,  3, 12, 4,  2,  1, 6,
                                                                         8, 11, 5, 14, 13, 10, 9, 6};
inline std::array<std::uint8_t, 256> win16_colour_index = standard_colour_places;

/// Both are fixed at start-up.
inline bool sixteen_colour_display = false;
inline bool palette_display = false;

inline std::optional<host::PaletteId> game_palette;

/// Asks the host what its screen is.
void read_display_kind();
/// Puts every colour's index among the sixteen into the first byte of its `colour_table` entry.
void store_sixteen_colour_indexes();
/// Takes the indexes back from `colour_table` after a preference file may have changed them.
void take_sixteen_colour_indexes();

/// Builds the game palette and maps it into every window, where the screen has palettes. False, with a warning,
/// when the tiles bring too many colours or none; ends the program when the palette cannot be made or mapped.
bool create_palette();
/// Maps the game palette into a window again after another one took the screen's colours, and redraws the window
/// when that changed any.
void realize_game_palette(int window);

/// The colour a text run or the stipple is drawn in.
host::Rgb text_colour(Colour colour);
