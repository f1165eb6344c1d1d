#pragma once

struct creature_record;

/// Both ends are included.
struct ValueRange {
    int low = 0;
    int high = 0;

    constexpr bool contains(int value) const { return value >= low && value <= high; }
};

void roll_base_stats(creature_record& creature);
/// Rolls new stat caps, lowers the stats to them and forgets the limits.
void reroll_stat_caps(creature_record& creature);
ValueRange creature_age_range(const creature_record& creature);
void roll_creature_age(creature_record& creature);
void roll_starting_experience(creature_record& creature);
/// Fills the history from the species' description, and sets the social class.
void history_from_species(creature_record& creature);
/// Age, experience, height, weight and history together.
void roll_background(creature_record& creature);
void roll_starting_gold(creature_record& creature);

/// Sets what follows from the races, the class and the body: experience factor, proficiencies, size and hit die.
void recompute_birth_values(creature_record& creature, bool reroll_hit_points);
