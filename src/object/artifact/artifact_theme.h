#pragma once

#include <cstdint>

struct creature_record;

/// The bent of a random artifact's powers. The numbers also pick the sections of the name files.
enum class ArtifactTheme : std::uint8_t {
    none = 0,
    electricity = 1,
    poison = 2,
    fire = 3,
    cold = 4,
    acid = 5,
    strength = 6,
    intelligence = 7,
    wisdom = 8,
    dexterity = 9,
    constitution = 10,
    charisma = 11,
    chaos = 12,
    priestly = 13,
    necromantic = 14,
    law = 15,
    rogue = 16,
    mage = 17,
    warrior = 18,
    ranger = 19,
};

/// A theme that suits the creature's class.
ArtifactTheme roll_class_theme(const creature_record& creature);
