#pragma once

#include "model/creature.h"

// The timed effects that a race or a class keeps up for good, as a counter that stays at 1.

inline constexpr int innate_resistance_level = 45;

inline bool has_innate_fire_resistance(const creature_record& creature) {
    return creature.level >= innate_resistance_level &&
           (creature.has_race(Race::imp) || creature.has_race(Race::demon) || creature.has_race(Race::balrog));
}

inline bool has_innate_poison_resistance(const creature_record& creature) {
    return creature.level >= innate_resistance_level && creature.class_index == Class::ninja;
}

inline bool is_always_berserk(const creature_record& creature) {
    return creature.class_index == Class::berserker;
}
