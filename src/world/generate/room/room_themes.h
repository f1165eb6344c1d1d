#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "monster/placement/species_choice.h"

/// The inhabitants of one nest or pit.
struct ThemeChoice {
    SpeciesFilter accepts;
    /// What the cheater is told after the theme's name.
    std::string suffix;
};

struct RoomTheme {
    const char* name;
    int min_level;
    int chance;
    ThemeChoice (*prepare)();
};

// Row n is allowed by bit n of a dungeon's `nest_types` or `pit_types`.
extern const std::span<const RoomTheme> nest_theme_table;
extern const std::span<const RoomTheme> pit_theme_table;

/// Draws a theme for this level, most likely one that has only just come into depth. Null when none is allowed.
const RoomTheme* pick_room_theme(std::span<const RoomTheme> table, std::uint16_t mask);
