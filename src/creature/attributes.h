#pragma once

#include "model/creature_marks.h"
#include "model/stat.h"

struct creature_record;
struct Species;

void set_creature_exp_factor(creature_record& creature);
int species_exp_factor(const Species& species);
int species_level_from_exp(const Species& species);

/// How well a slay against this alignment bites, in percent.
int creature_alignment_value(const creature_record& creature, Alignment axis);

/// Sets the starting proficiencies with spells, weapons and skills.
void init_creature_skills(creature_record& creature);

/// The mean base level and base divine rank of the two races; 0 without both.
int average_race_lev(const creature_record& creature);
int average_race_dr(const creature_record& creature);

/// How many steps a stat loses in a creature that is `gap` levels below its races' base level.
int stat_penalty_steps(Stat stat, int gap);
void apply_race_level_stat_penalties(creature_record& creature);
