#pragma once

#include "model/creature.h"

// What the grids of the character sheet show of a creature besides its equipment. Immunities and vulnerabilities
// stand at the flag of the matching resistance.

ObjectFlags class_race_flag_words(const creature_record& creature);
ObjectFlags timed_effect_flag_words(const creature_record& creature);
ObjectFlags innate_immunity_words(const creature_record& creature);
ObjectFlags temporary_immunity_words(const creature_record& creature);
ObjectFlags vulnerability_words(const creature_record& creature);
/// The known immunities of the equipment.
ObjectFlags equipment_flag_words(const creature_record& creature);
