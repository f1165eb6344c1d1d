#pragma once

#include "creature/bonus/run.h"

// The steps of `compute_creature_bonuses`, by the file that holds them.

// skills.cpp
void set_base_skills(BonusRun& run);
void add_trait_columns(BonusRun& run);
void add_saving_skills(creature_record& creature, int amount);
void finish_skills(BonusRun& run);

// innate.cpp
void add_divine_rank(BonusRun& run);
void add_class_abilities(BonusRun& run);
void add_race_abilities(BonusRun& run);
void add_personality(BonusRun& run);
void add_stat_modifiers(BonusRun& run);
void add_mutations(BonusRun& run);

// effects.cpp
void add_protective_effects(BonusRun& run);
void add_martial_postures(BonusRun& run);
void add_hexes(BonusRun& run);
void add_fighting_moods(BonusRun& run);
void add_timed_abilities(BonusRun& run);

// equipment.cpp
void add_equipment(BonusRun& run);

// movement.cpp
void apply_load_and_mount(BonusRun& run);
void finish_speed(BonusRun& run);
void set_wall_walker(creature_record& creature);

// combat.cpp
void choose_fighting_hands(BonusRun& run);
void add_fighting_style(BonusRun& run);
void add_combat_stats(BonusRun& run);
void add_launcher(BonusRun& run);
void add_riding_penalties(BonusRun& run);
void add_martial_arts(BonusRun& run);
void add_two_handed_grip(BonusRun& run);
/// The heaviest weapon or launcher, in pounds, that one hand holds well.
int hold_strength(const BonusRun& run);
/// What fighting from the saddle takes off the chance to hit.
int riding_penalty(const BonusRun& run);

// weapons.cpp
void add_two_weapon_penalties(BonusRun& run);
void add_weapon(BonusRun& run, int hand);
void add_weapon_proficiency(BonusRun& run, int hand);
/// 0 to 13, by dexterity.
int blow_column(const BonusRun& run);

// alignment.cpp
void derive_alignment(creature_record& creature);

// reports.cpp
void report_equipment_changes(creature_record& creature, bool is_player);
