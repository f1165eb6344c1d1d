/*
 * Works out values that follow from race, class, personality and level: experience factors,
 * starting proficiencies, the percentage for an alignment slay and the stat loss of a creature
 * below its races' base level. Creatures and species share one factor formula but pass a different
 * discount for mixed races. The species factor then scales an experience table to find a level,
 * and the average race level feeds the stat penalties.
 */
#include "creature/attributes.h"

#include <algorithm>

#include "creature/class_table.h"
#include "creature/experience.h"
#include "creature/kinds.h"
#include "model/class_skills.h"
#include "model/creature.h"
#include "model/race_info.h"
#include "model/species.h"
#include "model/sval.h"

namespace {

constexpr int neutral_exp_factor = 100;

// One row per stat, in stat order. Each number is a level gap at which one more step is lost, so
// ten steps are the limit.
constexpr std::array<std::array<std::uint8_t, 10>, stat_count> stat_penalty_thresholds = {{
    {2, 7, 12, 17, 22, 27, 32, 37, 42, 47},
    {4, 6, 9, 14, 16, 18, 23, 27, 30, 32},
    {5, 7, 11, 13, 15, 19, 21, 26, 29, 31},
    {1, 6, 11, 16, 21, 26, 31, 36, 41, 46},
    {4, 9, 14, 19, 24, 29, 34, 39, 44, 49},
    {3, 8, 10, 12, 17, 20, 22, 25, 28, 33},
}};

int pure_exp_of(Race race) {
    return is_real(race) ? race_info[race].pure_exp : neutral_exp_factor;
}

int mixed_exp_of(Race race) {
    return is_real(race) ? race_info[race].mixed_exp : neutral_exp_factor;
}

/// The sum of both races' factors is lowered by `mixed_discount`.
int exp_factor_of(Race first, Race second, Class which, bool android, int mixed_discount) {
    int factor = pure_exp_of(first);
    // An android counts by its first race alone. Otherwise mixed factors of 120 and 130 with a
    // discount of 100 give 150, and a real class adds its own.
    if (!android) {
        if (first != second) factor = mixed_exp_of(first) + mixed_exp_of(second) - mixed_discount;
        if (is_real(which)) factor += class_table[which].exp_factor;
    }
    // These races are quick by birth, so the speed that these classes teach is lost on them.
    if (is_one_of(which, Class::monk, Class::forcetrainer, Class::ninja) &&
        is_one_of(first, Race::sprite, Race::klackon)) {
        factor -= 15;
    }
    return factor;
}

int average_of_races(const creature_record& creature, std::int16_t RaceInfo::*column) {
    if (!is_real(creature.race1) || !is_real(creature.race2)) return 0;
    return (race_info[creature.race1].*column + race_info[creature.race2].*column) / 2;
}

Alignment opposite_of(Alignment axis) {
    // Indexed by the alignment's number, so the order must follow the enum. Balance is its own
    // opposite.
    constexpr std::array opposites = {Alignment::evil, Alignment::good, Alignment::chaos, Alignment::order,
                                      Alignment::balance};
    return opposites[index_of(axis)];
}

} // namespace

void set_creature_exp_factor(creature_record& creature) {
    creature.exp_factor =
        exp_factor_of(creature.race1, creature.race2, creature.class_index, is_android(creature), neutral_exp_factor);
}

int species_exp_factor(const Species& species) {
    return exp_factor_of(species.race1, species.race2, species.class_idx, species.has(Trait::form_android), 0);
}

int species_level_from_exp(const Species& species) {
    const ExperienceTable& table = species.has(Trait::form_android) ? android_experience_table : experience_table;
    const std::int64_t factor = species_exp_factor(species);
    // The comparison is strict: with a factor of 150 and a table entry of 10, 15 experience points
    // stay on the level and 16 move on.
    int level = 1;
    while (level < max_creature_level && factor * table[level - 1] / 100 < species.exp) ++level;
    return std::min(level, species.divine_rank + 30);
}

int creature_alignment_value(const creature_record& creature, Alignment axis) {
    const int own = creature.alignment_axes[axis];
    // A negative own value counts twice: -50 here and 20 on the opposite axis give 20 + 50 + 100 +
    // 50 = 220, while 50 here gives 70.
    return creature.alignment_axes[opposite_of(axis)] - own + 100 - std::min(own, 0);
}

void init_creature_skills(creature_record& creature) {
    const Class which = creature.class_index;
    creature.spell_proficiency.fill(which == Class::sorcerer ? 1600 : which == Class::red_mage ? 1200 : 0);

    const ClassSkills& skills = s_info[class_row(which, Class::tourist)];
    creature.weapon_proficiency = skills.weapon_start;
    creature.skill_proficiency = {skills.skill_start};
    if (creature.personality == Personality::sexy) {
        std::int16_t& whip = creature.proficiency_with(Tval::hafted, sval::hafted::whip);
        // Lifts a lower start to 4000 and keeps a higher one.
        whip = std::max<std::int16_t>(whip, 4000);
    }
}

int average_race_lev(const creature_record& creature) {
    return average_of_races(creature, &RaceInfo::base_level);
}

int average_race_dr(const creature_record& creature) {
    return average_of_races(creature, &RaceInfo::base_divine_rank);
}

int stat_penalty_steps(Stat stat, int gap) {
    const auto& thresholds = stat_penalty_thresholds[index_of(stat)];
    // In the first row a gap of 13 reaches 2, 7 and 12, which makes 3 steps. A gap of 0 or less
    // reaches none.
    return static_cast<int>(std::ranges::count_if(thresholds, [gap](int threshold) { return threshold <= gap; }));
}

void apply_race_level_stat_penalties(creature_record& creature) {
    const int gap = average_race_lev(creature) - creature.level;
    // Subtracts from the bonus already there, so a second call would take the penalty again.
    for (const Stat stat : all_stats) creature.stat_bonus[stat] -= stat_penalty_steps(stat, gap);
}
