#pragma once

#include <cstdint>

/// Decides which defences apply to a loss of hit points.
enum class DamageKind : std::uint8_t {
    combat = 0,   ///< Blows, missiles and projections between creatures.
    cutting = 1,  ///< Cuts through invulnerability, illusions and wraith form.
    genocide = 2, ///< The price of a genocide; never kills.
    direct = 3,   ///< Hunger, backlash and the like; no defence applies.
    attack = 4,   ///< An attack on the player, which illusions can absorb.
    hazard = 5,   ///< Traps, falls, terrain, curses and monster spells.
    fatigue = 6,  ///< Spent on one's own power; no defence applies and nobody is disturbed.
};

/// What `damage_after_resistance` can tell apart.
enum class Element : std::uint8_t {
    physical = 0,
    fire = 1,
    cold = 2,
    elec = 3,
    acid = 4,
    poison = 5,
    light = 6,
    dark = 7,
    nether = 8,
    nameless = 9,
    other = 10, ///< Stands for 10 and 16 to 25: only immunity to all helps.
    shards = 11,
    sound = 12,
    chaos = 13,
    nexus = 14,
    disenchantment = 15,
};
