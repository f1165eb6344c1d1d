/*
 * Works out the physical side of a creature: height, weight, body size, hit die and the hit points
 * gained by level. Measures come from the species, or else from the races, and are rolled into
 * height and weight. Body size is the fourth root of their product and feeds the hit die, which in
 * turn feeds the hit point table. A caller that changes one of these must renew the later ones in
 * that order, because no function here does so on its own.
 */
#include "creature/body.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/message.h"
#include "core/random.h"
#include "core/table_lookup.h"
#include "creature/personality_table.h"
#include "creature/stat_tables.h"
#include "creature/traits.h"
#include "model/monster_ego.h"
#include "model/options.h"

namespace {

constexpr int largest_body_size = 2000;
constexpr BodyMeasures fallback_measures = {30, 10, 30, 5};

BodyMeasures measures_for_sex(const BodySizes& sizes, Sex sex) {
    const auto& [male, female] = sizes;
    if (sex == Sex::male) return male;
    if (sex == Sex::female) return female;
    // Any other sex lies midway between the two, but the spreads are added, not averaged: 6 and 4
    // give 10.
    return {(male.height_base + female.height_base) / 2, male.height_mod + female.height_mod,
            (male.weight_base + female.weight_base) / 2, male.weight_mod + female.weight_mod};
}

// A base of 0 means that the data is missing. A sex with neither bit needs both columns, because
// it takes their mean.
bool gives_measures(const BodySizes& sizes, Sex sex) {
    const bool male = sizes.male.height_base != 0 && sizes.male.weight_base != 0;
    const bool female = sizes.female.height_base != 0 && sizes.female.weight_base != 0;
    return (male && has_male_bit(sex)) || (female && has_female_bit(sex)) || (male && female);
}

int mean_of(std::int32_t one, std::int32_t other) {
    // The sum is made in 64 bits, since two large 32-bit measures could overflow.
    return static_cast<int>((std::int64_t{one} + other) / 2);
}

BodyMeasures mean_measures(const BodyMeasures& one, const BodyMeasures& other) {
    return {mean_of(one.height_base, other.height_base), mean_of(one.height_mod, other.height_mod),
            mean_of(one.weight_base, other.weight_base), mean_of(one.weight_mod, other.weight_mod)};
}

/// A creature of two races is of a size between theirs, and varies no more than they do.
BodySizes racial_sizes(const creature_record& creature) {
    const bool first = is_real(creature.race1);
    const bool second = !creature.is_pure_race() && is_real(creature.race2);
    // A missing first race leaves the second to decide alone; with neither, the sizes are empty.
    if (!first) return second ? race_info[creature.race2].sizes : BodySizes{};
    const BodySizes& own = race_info[creature.race1].sizes;
    if (!second) return own;
    const BodySizes& other = race_info[creature.race2].sizes;
    return {mean_measures(own.male, other.male), mean_measures(own.female, other.female)};
}

/// Whole measures are clamped as they are, without a detour through floating point.
template <typename Number>
int clamp_measure(Number value) {
    // Only the upper end is limited, so callers that need at least 1 see to it themselves. The
    // 32-bit maximum is exact in a double, which keeps the cast in range.
    return static_cast<int>(std::min<Number>(value, std::numeric_limits<std::int32_t>::max()));
}

/// The normal draw holds only 16 bits, so the mean is added outside it.
int roll_measure(int mean, std::int64_t spread) {
    if (spread < 1) return mean;
    // Four times the largest spread, 32000, still fits in a signed 16-bit number.
    const int offset = random_normal(0, static_cast<int>(std::min<std::int64_t>(spread, 8000)));
    return std::max(1, clamp_measure(static_cast<double>(mean) + offset));
}

} // namespace

int integer_fourth_root(int a, int b) {
    const std::int64_t product = std::int64_t{a} * b;
    // Counting in 64 bits keeps the fourth power from overflowing; even 2000 gives only 1.6e13.
    // For 72 and 180 the product is 12960, between 10^4 and 11^4, so the result is 11. A product
    // of 0 or less gives 1.
    std::int64_t root = 1;
    while (root < largest_body_size && root * root * root * root < product) ++root;
    return static_cast<int>(root);
}

int species_body_size(const Species& species) {
    const bool fixed = species.sex <= Sex::both;
    // A species that may be of both sexes is measured as male, and one with no settled sex by the
    // mean. Nothing is rolled, so the answer is the same each time.
    const Sex sex = !fixed ? Sex::sexless : has_male_bit(species.sex) ? Sex::male : species.sex;
    const BodyMeasures measures = measures_for_sex(species.sizes, sex);
    return integer_fourth_root(measures.height_base, measures.weight_base);
}

BodyMeasures creature_body_measures(const creature_record& creature) {
    const BodySizes& own = species_info[creature.species].sizes;
    const BodyMeasures measures =
        measures_for_sex(gives_measures(own, creature.sex) ? own : racial_sizes(creature), creature.sex);
    // What leaves this function has bases above 0 and spreads of at least 0.
    // set_creature_height_weight relies on that when it divides by the base height.
    if (measures.height_base > 0 && measures.weight_base > 0 && measures.height_mod >= 0 && measures.weight_mod >= 0) {
        return measures;
    }
    if (cheat_hear) show_message("[Warning: Invalid height and weight.]");
    return fallback_measures;
}

void set_creature_height_weight(creature_record& creature) {
    BodyMeasures measures = creature_body_measures(creature);
    if (creature.monster_ego == monster_ego_id::size) {
        // Runs from 0 to 399, so the height needs the lower limit of 1. A base of 50 at 250
        // percent becomes 125.
        const std::int64_t percent = random_below(400);
        creature.height = std::max(1, clamp_measure(percent * measures.height_base / 100));
        measures.weight_base =
            std::max(1, clamp_measure(percent * (percent * (percent * creature.height / 100) / 100) / 100));
        // Without a spread, roll_measure returns the mean as it is.
        measures.weight_mod = 0;
    } else {
        creature.height = roll_measure(measures.height_base, measures.height_mod);
    }

    // Weight goes with the cube of the height.
    const std::int64_t per_mille = std::int64_t{creature.height} * 1000 / measures.height_base;
    // A base height of 60 rolled as 66 is 1100 per mille, so a base weight of 100 becomes 133.
    // Floating point holds products that could overflow 64 bits.
    const int mean = clamp_measure(static_cast<double>(measures.weight_base) * per_mille * per_mille * per_mille / 1e9);
    // The spread grows in step with the height, not with its cube. From a million upwards the
    // weight is not rolled.
    creature.weight = mean >= 1'000'000 ? mean : roll_measure(mean, measures.weight_mod * per_mille / 1000);
}

int hit_die_of(int body_size, Race race, Class which, Personality personality) {
    // The two formulas meet without a jump: size 9 gives 9, size 10 gives 10, and size 20 gives
    // 15.
    int die = body_size > 9 ? body_size / 2 + 5 : body_size;
    if (is_real(race)) die += race_info[race].hit_die_bonus;
    // Halving at this point affects the share of body and race, but not the class and personality
    // bonuses added below.
    if (which == Class::sorcerer) die /= 2;
    if (is_real(which)) die += class_table[which].hit_die;
    if (is_real(personality)) die += personality_table[personality].hit_die;
    return std::max(die, 1);
}

void set_creature_hit_dice(creature_record& creature) {
    // Only the first race counts here, even for a creature of two races.
    creature.hit_die = hit_die_of(creature.body_size, creature.race1, creature.class_index, creature.personality);
}

void roll_creature_hp_table(creature_record& creature) {
    const int die = std::max<int>(creature.hit_die, 1);
    // For a die of 10 the total at the highest level must lie between 265 and 436.
    const int lowest = die + (die + 1) * 186 / 8;
    const int highest = die + (die + 1) * 310 / 8;
    const bool full_first_rolls = creature_has_trait(Trait::full_first_hp_rolls, creature);
    constexpr int first_entry_rolls = 2;

    int total = 0;
    do {
        total = die;
        // With the trait a die of 10 starts level 1 at 30; without it, at anything from 12 to 30.
        for (int roll = 0; roll < first_entry_rolls; ++roll) total += full_first_rolls ? die : roll_die(die);
        for (int level = 1; level <= max_creature_level; ++level) {
            if (level > 1) total += roll_die(die);
            // Only the stored entry is limited to 16 bits. The running total stays exact for the
            // test below, which rejects the whole table and rolls it again.
            creature.hp_table[level - 1] = std::min<int>(total, std::numeric_limits<std::int16_t>::max());
        }
    } while (total < lowest || total > highest);
}

SpeciesHitInfo species_hit_info(const Species& species) {
    constexpr int dice = 10;
    const int die = hit_die_of(species_body_size(species), species.race1, species.class_idx, species.personality);
    // The table counts in quarters of a hit point per die: an entry of 5 gives 5 * 10 / 4 = 12 for
    // ten dice.
    const int bonus = entry_or_last(constitution_hp_table, species.stats[Stat::constitution] / 10 - 3) * dice / 4;
    // A divine rank of 1 or more takes the maximum of the dice, others the mean: ten dice of 8
    // sides give 80 or 45.
    const int rolled = species.divine_rank >= 1 ? die * dice : (die * dice + dice) / 2;
    return {std::max(rolled + bonus, 1), dice, die, bonus};
}
