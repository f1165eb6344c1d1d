#pragma once

#include <cstdint>

struct creature_record;

enum class WeaponBrand : std::uint8_t {
    cold = 0,
    fire = 1,
    chaotic = 2,
    poison = 3,
    vampiric = 4,
    unstable = 5,
    slay_giant = 6,
    slay_orc = 7,
    slay_troll = 8,
    slay_dragon = 9,
    slay_animal = 10,
    slay_undead = 11,
    slay_demon = 12,
    slay_evil = 13,
    acid = 14,
    elec = 15,
    slay_human = 16,
    keen = 17, ///< Sharpness for a sword, earthquakes for any other weapon.
};

/// False when the player cancels.
bool add_weapon_brand(creature_record& creature, WeaponBrand brand);
bool brand_bolts_with_fire();
