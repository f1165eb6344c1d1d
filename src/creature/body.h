#pragma once

#include "model/body_sizes.h"
#include "model/character_class.h"
#include "model/personality.h"
#include "model/race.h"

struct creature_record;
struct Species;

/// The smallest r, from 1 to 2000, whose fourth power reaches a x b. Of height and weight, it is the body size.
int integer_fourth_root(int a, int b);
int species_body_size(const Species& species);

/// The means and spreads from which the creature's height and weight are rolled.
BodyMeasures creature_body_measures(const creature_record& creature);
void set_creature_height_weight(creature_record& creature);

/// At least 1.
int hit_die_of(int body_size, Race race, Class which, Personality personality);

/// Sets `hit_die` from body size, race, class and personality.
void set_creature_hit_dice(creature_record& creature);
void roll_creature_hp_table(creature_record& creature);

/// A typical member's hit points, for the spoilers.
struct SpeciesHitInfo {
    int hit_points = 0;
    int dice = 0;
    int sides = 0;
    int constitution_bonus = 0;
};
SpeciesHitInfo species_hit_info(const Species& species);
