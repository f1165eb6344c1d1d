/*
 * Builds a creature's skills in stages on the shared run. The base stage overwrites the old values
 * from body size, then adds race, class and personality; traits add their columns next; the
 * finishing stage adds what stats and levels give and applies the limits. Other steps may add to
 * the skills in between, so the base must come first and the finish after the last addition. Stat
 * indexes must be settled before the finish, which reads its tables by them.
 */
#include <algorithm>

#include "creature/bonus/steps.h"
#include "creature/personality_table.h"
#include "creature/shapes.h"
#include "creature/stat_tables.h"
#include "creature/traits.h"
#include "magic/power/mutation.h"
#include "model/trait_info.h"

namespace {

using Skill = std::int16_t creature_record::*;

/// In the order of the races' and the traits' columns.
constexpr std::array<Skill, 12> all_skills = {
    &creature_record::skill_disarm,     &creature_record::skill_device,    &creature_record::skill_toughness,
    &creature_record::skill_evasion,    &creature_record::skill_willpower, &creature_record::skill_stealth,
    &creature_record::skill_perception, &creature_record::skill_searching, &creature_record::skill_melee,
    &creature_record::skill_shooting,   &creature_record::skill_throwing,  &creature_record::skill_digging};

constexpr std::array saving_skills = {&creature_record::skill_toughness, &creature_record::skill_evasion,
                                      &creature_record::skill_willpower};

/// The columns of a race that neither gains nor loses anything.
constexpr RaceInfo::Skills neutral_race_skills = {5, 5, 5, 5, 5, 0, 10, 10, 10, 10};

constexpr int max_stealth = 30;

// Shorter than the other stat tables here, so a strength index of 36 or more depends on
// entry_or_last for its value.
constexpr std::array<std::int16_t, 36> strength_digging_table = {0,  0,  1,  2,  3,  4,  4,  5,  5,  6,  6,  7,
                                                                 7,  8,  8,  9,  10, 12, 15, 20, 25, 30, 35, 40,
                                                                 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100};

constexpr StatTable dexterity_disarm_table = {
    0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  2,  2,  4,  4,  4,  4,  5,  5,  5,  6,  6,  7,  7,  8,  8,  9,
    9, 10, 10, 11, 11, 12, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 34, 37, 40};

constexpr StatTable intelligence_disarm_table = {
    0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  1,  1,  2,  2,  2,  3,  3,  3,  4,  4,  5,  6,  7,  8,  9,  10, 10, 11, 12,
    13, 14, 15, 16, 17, 18, 19, 19, 20, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40};

constexpr StatTable intelligence_device_table = {
    0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  1,  1,  2,  2,  2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  9,  10, 11,
    12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60};

constexpr StatTable stat_saving_table = {-10, -9, -8, -7, -6, -5, -4, -3, -2,  -1,  0,   1,   2,  3,  4,
                                         5,   6,  7,  8,  9,  10, 11, 12, 14,  16,  18,  20,  22, 24, 26,
                                         28,  30, 32, 34, 37, 40, 43, 46, 49,  52,  55,  58,  61, 64, 67,
                                         70,  73, 76, 80, 84, 88, 92, 96, 100, 104, 108, 112, 116};

// Starting skills and gains per level are both looked up here, which keeps them on the same class
// row.
const ClassInfo& skill_class(const creature_record& creature) {
    return class_table[class_row(creature.class_index, Class::tourist)];
}

// Assigns instead of adding, which clears the previous computation's skills. Size 10 is the
// neutral body. Size 16 has a bulk of 9, giving toughness 14, evasion -4, stealth -2 and digging
// 12.
void set_body_skills(creature_record& creature) {
    const int size = creature.body_size;
    const int bulk = 3 * ((size - 10) / 2);
    creature.skill_disarm = creature.skill_device = creature.skill_willpower = 5;
    creature.skill_toughness = 5 + bulk;
    creature.skill_evasion = 5 - bulk;
    creature.skill_stealth = 3 - size / 3;
    creature.skill_perception = creature.skill_searching = creature.skill_shooting = creature.skill_throwing = 10;
    creature.skill_melee = size;
    creature.skill_digging = 2 * size - 20;
}

// The body has already laid down the neutral values, so the first race counts only by its
// difference from them: a disarming column of 8 adds 3 to the 5 already there. A baseline of zeros
// adds the columns whole. Columns match the skill list by position, and digging has none.
void add_race_columns(creature_record& creature, const RaceInfo::Skills& columns, const RaceInfo::Skills& baseline) {
    for (std::size_t i = 0; i < columns.size(); ++i) creature.*all_skills[i] += columns[i] - baseline[i];
    // The last column, shooting, serves for throwing too.
    creature.skill_throwing += columns.back() - baseline.back();
}

void add_race_skills(creature_record& creature) {
    const bool pure = creature.is_pure_race();
    // Reset here because the traits later add to it; without this it would grow with each
    // computation.
    creature.infravision = 0;
    if (const Race first = unchanged_first_race(creature); is_real(first)) {
        const RaceInfo& race = race_info[first];
        creature.infravision = race.infra;
        add_race_columns(creature, pure ? race.pure_skills : race.mixed_skills, neutral_race_skills);
    }
    // The second race of a mixed creature is a pure addition, so its columns are taken whole, with
    // no neutral values subtracted.
    if (!pure && is_real(creature.race2)) add_race_columns(creature, race_info[creature.race2].mixed_skills, {});
}

void add_skill_values(creature_record& creature, const SkillValues& values, int times = 1, int divisor = 1) {
    // Multiplies before dividing, so small gains are not lost early: a gain of 15 at level 7 over
    // 10 gives 105 / 10 = 10. Each skill is rounded toward zero by itself.
    const auto scaled = [=](int value) { return value * times / divisor; };
    creature.skill_disarm += scaled(values.disarm);
    creature.skill_device += scaled(values.device);
    add_saving_skills(creature, scaled(values.saving));
    creature.skill_stealth += scaled(values.stealth);
    creature.skill_perception += scaled(values.perception);
    creature.skill_searching += scaled(values.searching);
    creature.skill_melee += scaled(values.melee);
    creature.skill_shooting += scaled(values.shooting);
    creature.skill_throwing += scaled(values.shooting);
}

void add_skills_from_stats(BonusRun& run) {
    creature_record& creature = run.creature;
    const auto saving = [&](Stat first, Stat second) {
        return run.by_stat(stat_saving_table, first) + run.by_stat(stat_saving_table, second);
    };
    creature.skill_disarm += run.by_stat(dexterity_disarm_table, Stat::dexterity) +
                             run.by_stat(intelligence_disarm_table, Stat::intelligence);
    creature.skill_device += run.by_stat(intelligence_device_table, Stat::intelligence);
    creature.skill_toughness += saving(Stat::constitution, Stat::strength);
    creature.skill_evasion += saving(Stat::dexterity, Stat::intelligence);
    creature.skill_willpower += saving(Stat::charisma, Stat::wisdom);
    creature.skill_digging += run.by_stat(strength_digging_table, Stat::strength);
}

void add_skills_from_levels(creature_record& creature) {
    // Class gains are stated per ten levels, so the division by 10 lets them grow a little at a
    // time.
    add_skill_values(creature, skill_class(creature).skill_gains, creature.level, 10);
    if (!is_real(creature.personality)) return;
    // A copy, so that clearing three of its values leaves the shared table intact. The rest grow
    // by a fiftieth per level: a value of 10 adds 5 more at level 25, and doubles the starting
    // share at level 50.
    SkillValues gains = personality_table[creature.personality].skills;
    gains.stealth = gains.perception = gains.searching = 0;
    add_skill_values(creature, gains, creature.level, 50);
}

void finish_stealth(creature_record& creature) {
    // The 99 is meant to overshoot: the clamp below brings an ordinary total down to the maximum.
    int stealth = creature.skill_stealth + 1 + (creature.is_stealthy() ? 99 : 0);
    if (unchanged_first_race(creature) == Race::s_fairy && creature.personality != Personality::sexy) {
        creature.curse_bits.clear(CURSE_ANGERS_MONSTERS);
        // Takes whichever loss is greater. From 10 the result is min(6, 7) = 6, and from 6 it is
        // min(4, 3) = 3; the two meet at 8.
        stealth = std::min((stealth + 2) / 2, stealth - 3);
    }
    creature.skill_stealth = std::clamp(stealth, 0, max_stealth);
}

// The order decides which effect wins. At level 20, anti-magic lifts the skill to at least 110,
// being stretched then forces it to 10, and a timed protection lifts it again to at least 115.
// Halving comes last and so cuts even these floors, here to 57.
int final_saving_skill(const BonusRun& run, int skill) {
    const creature_record& creature = run.creature;
    if (creature.anti_magic) skill = std::max(skill, run.level + 90);
    if (creature.timed_stretched != 0) skill = 10;
    if (creature.timed_resist_all != 0 || creature.timed_magic_resistance != 0 || creature.timed_magic_defence != 0) {
        skill = std::max(skill, run.level + 95);
    }
    return run.halves_saving_skills ? skill / 2 : skill;
}

} // namespace

void add_saving_skills(creature_record& creature, int amount) {
    for (const Skill skill : saving_skills) creature.*skill += amount;
}

void set_base_skills(BonusRun& run) {
    creature_record& creature = run.creature;
    set_body_skills(creature);
    add_race_skills(creature);
    add_skill_values(creature, skill_class(creature).skills);
    if (is_real(creature.personality)) add_skill_values(creature, personality_table[creature.personality].skills);
}

void add_trait_columns(BonusRun& run) {
    creature_record& creature = run.creature;
    // Every newborn monster passes through all the traits, so the dearer test is kept for those that need it.
    const bool mutated = std::ranges::any_of(creature.mutation_words, [](std::uint32_t word) { return word != 0; });
    // Bounded by both the loaded table and the known traits, so neither is indexed past its end.
    const int count = std::min(creature_flag_info.count(), trait_count);
    for (int number = 0; number < count; ++number) {
        const auto trait = static_cast<Trait>(number);
        if (!(mutated ? creature_has_mutation(creature, trait) : creature_has_trait(trait, creature))) continue;

        const TraitInfo& info = creature_flag_info[trait];
        for (const Stat stat : all_stats) creature.stat_bonus[stat] += info.stat_mods[stat];
        for (std::size_t i = 0; i < all_skills.size(); ++i) creature.*all_skills[i] += info.skill_mods[i];
        creature.infravision += info.infra;
        // Speed is gathered in the run, not in the record, until the speed step finishes it.
        run.speed += info.speed_mod;
    }
}

void finish_skills(BonusRun& run) {
    creature_record& creature = run.creature;
    add_skills_from_stats(run);
    add_skills_from_levels(creature);
    finish_stealth(creature);
    // Small bodies start below zero, for example -4 at size 8, so the floor is needed even without
    // any penalty.
    creature.skill_digging = std::max<int>(creature.skill_digging, 1);
    // Floors, the forced value and halving act on the total, so a saving bonus added after this
    // would escape them.
    for (const Skill skill : saving_skills) creature.*skill = final_saving_skill(run, creature.*skill);
}
