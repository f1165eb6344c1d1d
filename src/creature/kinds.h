#pragma once

struct creature_record;
struct Species;

// What kind of being a creature or a species is.

bool is_orc_creature(const creature_record& creature);
bool is_troll_creature(const creature_record& creature);
bool is_dragon_creature(const creature_record& creature);
bool is_demon_creature(const creature_record& creature);
bool is_giant_creature(const creature_record& creature);
bool is_undead_creature(const creature_record& creature);
/// Gains no experience; its level comes from its equipment.
bool is_android(const creature_record& creature);

/// Undead, demon, orc or troll.
bool is_evil_creature(const creature_record& creature);
/// An angel.
bool is_good_creature(const creature_record& creature);
/// A living creature whose first race is one of the beasts.
bool is_animal_creature(const creature_record& creature);

bool is_dragon_species(const Species& species);
bool is_demon_species(const Species& species);
bool is_giant_species(const Species& species);
bool is_undead_species(const Species& species);
bool is_good_species(const Species& species);
bool is_animal_species(const Species& species);

/// Human, barbarian or dunadan.
bool is_plain_race_0_5_6_species(const Species& species);
bool is_variable_race_species(const Species& species);
/// What an eater of corpses starts out with.
bool is_humanoid_corpse_species(const Species& species);

bool has_light_trait(const creature_record& creature);
bool has_darkness_trait(const creature_record& creature);
bool has_darkness_trait_species(const Species& species);
/// Sheds light or darkness even in its sleep.
bool has_lasting_light_trait(const creature_record& creature);
/// Sheds light or darkness only while awake.
bool has_waking_light_trait(const creature_record& creature);
