#pragma once

#include "model/creature.h"

/// The skill behind every saving throw.
inline int saving_throw(const creature_record& creature) {
    return creature.skill_willpower;
}

/// What is left of `damage` after the creature's immunities, weaknesses and resistances.
int damage_after_resistance(Element element, const creature_record& creature, int damage);

/// Adds the resistances that the creature's races and species list to its derived values.
void tally_resistance_flags(creature_record& creature);
