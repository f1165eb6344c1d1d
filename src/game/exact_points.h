/*
 * Joins whole points and their fraction into one 64-bit number and splits it again, so that sums
 * can carry between the two parts.
 */
#pragma once

#include <cstdint>

#include "core/wide_arithmetic.h"
#include "model/creature.h"

/// Hit points or mana together with their fraction, in units of 2^-32.
using ExactPoints = std::int64_t;
inline constexpr ExactPoints one_point = ExactPoints{1} << 32;

inline ExactPoints exact_hp(const creature_record& creature) {
    // The 64-bit one_point widens the product. 3 hit points with a fraction of 2^31 stand for 3.5.
    return creature.hp * one_point + creature.hp_fraction;
}

inline ExactPoints exact_mana(const creature_record& creature) {
    return creature.mana * one_point + creature.mana_fraction;
}

// Writes both parts together, so no old fraction is left behind.
inline void set_exact_hp(creature_record& creature, ExactPoints points) {
    creature.hp = static_cast<std::int32_t>(high_word(points));
    creature.hp_fraction = low_word(points);
}

inline void set_exact_mana(creature_record& creature, ExactPoints points) {
    creature.mana = static_cast<std::int32_t>(high_word(points));
    creature.mana_fraction = low_word(points);
}
