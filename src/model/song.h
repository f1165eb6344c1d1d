#pragma once

#include <cstdint>

/// The code of a Bard's running song, which is not its spell number.
enum class Song : std::int32_t {
    none = 0,
    slowness = 1,
    blessing = 2,
    stunning = 3,
    life = 4,
    fear = 5,
    heroism = 6,
    telepathy = 7,
    stealth = 8,
    knowledge = 9,
    confusion = 10,
    doom = 11,
    fellowship = 12,
    disintegration = 13,
    resistance = 14,
    speed = 15,
    dispelling = 16,
    charm = 17,
    destruction = 18,
    stasis = 19,
    great_heroism = 20, ///< Heroism and speed together.
    great_life = 21,
    invulnerability = 22,
    soul = 23,
    detection = 101,
};

/// The spells of the Hex realm by number; spell n is chanted while bit n of the chant word is set.
enum class Hex : std::uint8_t {
    unholy_blessing = 0,
    cure_light_wounds = 1,
    demonic_aura = 2,
    stinking_mist = 3,
    extra_might = 4,
    curse_weapon = 5,
    sense_evil = 6,
    endurance = 7,
    armour_of_ice = 8,
    cure_serious_wounds = 9,
    inhale_potion = 10,
    vampiric_mist = 11,
    darkened_blade = 12,
    confusing_hands = 13,
    bodily_strength = 14,
    anti_teleport_barrier = 15,
    cloak_of_shock = 16,
    cure_critical_wounds = 17,
    recharging = 18,
    animate_dead = 19,
    curse_armour = 20,
    cloak_of_shadows = 21,
    pain_to_mana = 22,
    eye_for_eye = 23,
    anti_multiplying_barrier = 24,
    restore_life = 25,
    drain_curse = 26,
    vampiric_blade = 27,
    word_of_stun = 28,
    shadow_shift = 29,
    anti_magic_barrier = 30,
    revenge = 31,
};

/// The hex that is counting down to its release.
enum class DelayedHex : std::uint8_t { none = 0, endurance = 1, revenge = 2 };
