#pragma once

#include <cstdint>

struct creature_record;

/// A defence of the player that a caster can take note of.
enum class LearnedDefence : std::uint8_t {
    none = 0,
    acid = 1,
    elec = 2,
    fire = 3,
    cold = 4,
    poison = 5,
    nether = 6,
    light = 7,
    dark = 8,
    fear = 9,
    confusion = 10,
    chaos = 11,
    disenchantment = 12,
    blindness = 13,
    nexus = 14,
    sound = 15,
    shards = 16,
    free_action = 30,
    no_mana = 31,
    reflection = 32,
};

void learn_player_resistance(creature_record& caster, LearnedDefence defence);
