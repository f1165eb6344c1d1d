/*
 * Rolls the random parts of a new creature and derives the values that follow from them. The
 * functions write straight into the creature record, and later ones read what earlier ones left
 * there: gold depends on the stats, the social class and the level, and body size on height and
 * weight. Species, races, class and personality must therefore be chosen before these functions
 * run. Stat dice are rerolled as a whole set until their total is acceptable.
 */
#include "creature/birth/rolls.h"

#include <algorithm>
#include <numeric>

#include "core/random.h"
#include "creature/attributes.h"
#include "creature/birth/history.h"
#include "creature/body.h"
#include "creature/experience.h"
#include "creature/kinds.h"
#include "model/creature.h"
#include "model/race_info.h"
#include "model/species.h"

namespace {

int sum_of(const StatValues& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

/// Each value is 5 + 1d3 + 1d4 + 1d5; one draw yields the dice of three stats.
StatValues roll_stat_dice() {
    // There are 60 equally likely results per stat, so a number below 60 cubed holds three
    // independent stats as base-60 digits.
    constexpr int outcomes = 3 * 4 * 5;
    StatValues values;
    int draw = 0;
    for (int stat = 0; stat < stat_count; ++stat) {
        // Stats 0 and 3 take a fresh number; the others divide by 60 to reach the next digit.
        draw = stat % 3 == 0 ? random_below(outcomes * outcomes * outcomes) : draw / outcomes;
        // The 8 is 5 plus the lowest face of each die. A digit of 59 gives 8 + 2 + 3 + 4 = 17, the
        // highest value.
        values[stat] = 8 + draw % 3 + draw / 3 % 4 + draw / 12 % 5;
    }
    return values;
}

int roll_social_class() {
    const int ordinary = roll_dice(4, 20);
    return one_in(10) ? ordinary + roll_die(60) : ordinary;
}

/// Gifted characters start poorer.
int gold_for_stat(int value) {
    // The thresholds are tested from the top down. Below them a value of 8 is neutral: 3 earns 50
    // gold and 12 costs 40.
    if (value >= 68) return -300;
    if (value >= 38) return -200;
    return value > last_whole_stat_value ? -150 : (8 - value) * 10;
}

} // namespace

void roll_base_stats(creature_record& creature) {
    StatValues rolled = roll_stat_dice();
    while (sum_of(rolled) < 73 || sum_of(rolled) > 86) rolled = roll_stat_dice();

    const Species& species = species_info[creature.species];
    for (const Stat stat : all_stats) {
        // Species stats are in tenths with 100 as neutral: a roll of 14 with a species value of
        // 120 gives 14 + 12 - 10 = 16.
        const int points = std::max(rolled[stat] + species.stats[stat] / 10 - 10, lowest_stat_value);
        // Above the last whole value each further point counts as ten.
        creature.stat_undrained[stat] =
            points > last_whole_stat_value ? last_whole_stat_value + (points - last_whole_stat_value) * 10 : points;
    }
    creature.stat_current = creature.stat_undrained;
}

void reroll_stat_caps(creature_record& creature) {
    StatValues dice;
    do {
        // Six dice that must total 24 make the caps always add up to 708, with each cap between 88
        // and 148; a high cap is paid for by lower ones.
        for (std::int16_t& die : dice) die = roll_die(7);
    } while (sum_of(dice) != 24);

    for (const Stat stat : all_stats) {
        const std::int16_t cap = dice[stat] * 10 + 78;
        creature.stat_cap[stat] = cap;
        creature.stat_undrained[stat] = std::min(creature.stat_undrained[stat], cap);
        creature.stat_current[stat] = std::min(creature.stat_current[stat], cap);
    }
    creature.knowledge_bits.clear(Knowledge::stat_limits);
    creature.update_word |= Update::bonuses;
    redraw_word |= Redraw::stats;
}

ValueRange creature_age_range(const creature_record& creature) {
    // A species with an age of its own fixes it exactly, and the races are not consulted.
    if (const int age = species_info[creature.species].age; age > 0) return {age, age};

    int base = 0;
    int spread = 0;
    for (const Race race : {creature.race1, creature.race2}) {
        if (!is_real(race)) continue;
        base += race_info[race].age;
        spread += race_info[race].age_add;
    }
    // The clamp keeps the range from turning backwards. A total spread of 20 allows 9 years above
    // the base, while a total below 4 allows none.
    return {base, base + std::max(spread / 2 - 1, 0)};
}

void roll_creature_age(creature_record& creature) {
    const auto [youngest, oldest] = creature_age_range(creature);
    creature.age = random_between(youngest, oldest);
}

void roll_starting_experience(creature_record& creature) {
    const std::int64_t factor = random_normal(10000, 1500);
    // The factor is in ten-thousandths: 2000 points with a factor of 11500 become 2300. The 64-bit
    // product cannot overflow before the clamp.
    const std::int64_t points = species_info[creature.species].exp * factor / 10000;
    creature.exp = static_cast<std::int32_t>(std::clamp<std::int64_t>(points, 0, max_experience));
    creature.exp_max = creature.exp;
    creature.exp_highest = creature.exp;
}

void history_from_species(creature_record& creature) {
    const Species& species = species_info[creature.species];
    set_history_text(creature, species.text);
    // A social class of 0 in the species data means that it is rolled.
    creature.social_class = species.social_class != 0 ? species.social_class : roll_social_class();
}

void roll_background(creature_record& creature) {
    roll_creature_age(creature);
    roll_starting_experience(creature);
    set_creature_height_weight(creature);
    history_from_species(creature);
}

void roll_starting_gold(creature_record& creature) {
    int gold = 300 + roll_die(100);
    if (creature.class_index == Class::tourist) gold += 2000;
    for (const int value : creature.stat_undrained) gold += gold_for_stat(value);
    // The floor comes before the personality and android cuts, so those can still bring the sum
    // below 100.
    gold = std::max(gold, 100);

    if (creature.personality == Personality::lazy) gold /= 2;
    if (creature.personality == Personality::munchikin) gold = 10'000'000;
    if (is_android(creature)) gold /= 5;
    // The social bonus escapes the cuts above. At level 1 a social class of 40 adds 40 * 6 / 2 =
    // 120.
    creature.gold = gold + creature.social_class * (creature.level * creature.level + 5) / 2;
}

void recompute_birth_values(creature_record& creature, bool reroll_hit_points) {
    set_creature_exp_factor(creature);
    creature.birth_race1 = creature.race1;
    creature.birth_race2 = creature.race2;
    creature.former_races = {};
    creature.former_realms = 0;
    init_creature_skills(creature);
    // The order matters from here on: the hit die is computed from this size, and the hit point
    // table is rolled with that die.
    creature.body_size = integer_fourth_root(creature.height, creature.weight);
    set_creature_hit_dice(creature);
    if (reroll_hit_points) roll_creature_hp_table(creature);
}
