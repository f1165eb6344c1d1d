/*
 * Adds what a creature owes to its own nature, from divine rank, class, race or shape, personality
 * and mutations, to the running totals in BonusRun and to the creature record. Speed and armour
 * gather in the run, while skills, stats and ability flags go straight into the creature. Most
 * steps add to what is already there, so running one twice on the same totals counts it twice.
 * Speed from training, race and personality is split over several steps that exclude one another,
 * so a change to one needs a look at the others.
 */
#include "creature/bonus/abilities.h"
#include "creature/bonus/steps.h"
#include "creature/personality_table.h"
#include "creature/resistance.h"
#include "creature/shapes.h"
#include "magic/power/mutation.h"
#include "model/race_info.h"

namespace {

using RankTable = std::array<std::int16_t, 31>;

// The three tables hold one entry for each rank from 0 to 30. A row with too few numbers still
// compiles and is filled up with zeros.
constexpr RankTable rank_speed = {0,  2,  2,  2,  2,  3,  4,  4,  4,  4,  5,  6,  6,  7,  7, 8,
                                  10, 11, 12, 13, 14, 17, 18, 19, 20, 21, 25, 26, 27, 28, 30};
constexpr RankTable rank_armour = {10, 12, 14, 16, 18, 20, 32, 34, 36, 38,  40,  52,  54,  56,  58, 60,
                                   72, 74, 76, 78, 80, 92, 94, 96, 98, 100, 120, 130, 140, 150, 160};
constexpr RankTable rank_saving = {5,  10, 11, 12, 13, 15, 20, 21, 22, 23, 25, 30, 31, 32, 33, 35,
                                   40, 41, 42, 43, 45, 50, 52, 54, 56, 60, 80, 82, 84, 86, 100};

/// The mutations whose effect on a stat is not in their row of the traits.
struct BodyMutation {
    Trait trait;
    Stat stat;
    // Added to the stat bonus, so a negative number is a penalty.
    int modifier;
    int armour;
};

constexpr BodyMutation body_mutations[] = {
    {Trait::mut_warty_hide, Stat::charisma, -2, 5},     {Trait::mut_scaly_hide, Stat::charisma, -1, 10},
    {Trait::mut_iron_hide, Stat::dexterity, -1, 25},    {Trait::mut_supple_muscles, Stat::dexterity, 3, 0},
    {Trait::mut_aching_joints, Stat::dexterity, -3, 0},
};

// These races get their level-based speed in add_race_abilities, so training and the Munchkin
// bonus leave them out.
bool is_quick_race(Race race) {
    return is_one_of(race, Race::klackon, Race::sprite);
}

/// The speed that training brings does not add to that of a quick race or a Munchkin.
void add_agility_training(BonusRun& run) {
    creature_record& creature = run.creature;
    if (!is_quick_race(unchanged_first_race(creature)) && creature.personality != Personality::munchikin) {
        run.speed += run.level / 10;
    }
    // Outside the test above, so quick races and Munchkins also gain free action at level 25. The
    // |= keeps free action that came from elsewhere.
    creature.free_action |= run.level > 24;
}

void add_berserker_abilities(BonusRun& run) {
    const int level = run.level;
    // Each comparison counts as 1 when true: level 45 gives 2 + 3 = 5, and level 50 reaches the
    // full 6.
    run.speed += 2 + (level > 29) + (level > 39) + (level > 44) + (level > 49);
    run.add_armour(level / 2 + 10);
    run.creature.skill_digging += 8 * level + 100;
    // Set again at each run, so the state lasts as long as the class does. lasting_hit_points and
    // timed_hit_points treat the class separately for this reason.
    run.creature.timed_berserk = 1;
    redraw_word |= Redraw::effects;
}

void add_ninja_abilities(BonusRun& run) {
    creature_record& creature = run.creature;
    // A hand is unhindered when it is empty or holds a weapon; anything else in it costs the ninja
    // the speed and armour below.
    const auto unhindered = [&](int hand) { return !run.in_hand(hand).exists() || run.has_weapon(hand); };
    const bool nimble_hands = unhindered(0) && unhindered(1);

    // Heavy armour turns the bonus into a penalty: at level 40 it costs 4 speed, where nimble
    // hands without it give 3 and up to 4 more from training.
    if (creature.heavy_armour_now) {
        run.speed -= run.level / 10;
        creature.skill_stealth -= run.level / 10;
    } else if (nimble_hands) {
        run.speed += 3;
        add_agility_training(run);
        creature.skill_stealth += run.level / 10;
    }
    // Depends on the hands alone, so the armour bonus stays even under heavy armour.
    if (nimble_hands) run.add_armour(run.level / 2 + 5);
    if (run.level > 44) {
        creature.timed_resist_poison = 1;
        redraw_word |= Redraw::effects;
    }
    creature.sees_in_dark = true;
}

void add_stats(creature_record& creature, const StatValues& modifiers) {
    for (const Stat stat : all_stats) creature.stat_bonus[stat] += modifiers[stat];
}

} // namespace

void add_divine_rank(BonusRun& run) {
    creature_record& creature = run.creature;
    const int rank = creature.divine_rank;
    // A negative rank means no divine rank at all; rank 0 already earns the first entries.
    if (rank < 0) return;
    run.speed += entry_or_last(rank_speed, rank);
    run.add_armour(entry_or_last(rank_armour, rank));
    add_saving_skills(creature, entry_or_last(rank_saving, rank));
    // Integer division raises the limits in steps of four ranks: nothing up to rank 3, 10 for
    // ranks 4 to 7, 20 from rank 8.
    for (std::int16_t& limit : creature.stat_limit) limit += 10 * (rank / 4);
}

void add_class_abilities(BonusRun& run) {
    creature_record& creature = run.creature;
    grant_abilities(creature, class_abilities(creature));
    switch (creature.class_index) {
    case Class::monk:
    case Class::forcetrainer:
        // Heavy armour withholds both parts of the training, the speed and the free action.
        if (!creature.heavy_armour_now) add_agility_training(run);
        break;
    case Class::sorcerer: run.add_armour(-50); break;
    case Class::berserker: add_berserker_abilities(run); break;
    case Class::ninja: add_ninja_abilities(run); break;
    default: break;
    }
}

void add_race_abilities(BonusRun& run) {
    creature_record& creature = run.creature;
    // A shape stands in for the race entirely. The early return skips the resistances, flight,
    // speed, digging and growth that follow.
    if (creature.shape_kind != Shape::none) {
        const ObjectFlags flags = shape_abilities(creature);
        grant_abilities(creature, flags);
        if (flags.has(ObjectFlag::speed)) run.speed += 3;
        return;
    }

    tally_resistance_flags(creature);
    if (creature.has_race(Race::sprite)) {
        creature.can_fly = true;
        run.speed += run.level / 10;
    }
    if (creature.has_race(Race::klackon)) run.speed += run.level / 10;
    if (creature.has_race(Race::ent)) {
        // The digging bonus needs an empty first hand: an ent of level 30 then gains 300, and with
        // anything held there none.
        if (run.is_empty(slot::first_hand)) creature.skill_digging += 10 * run.level;
        for (const Stat stat : all_stats) creature.stat_bonus[stat] += ent_growth_modifier(stat, run.level);
    }
}

void add_personality(BonusRun& run) {
    creature_record& creature = run.creature;
    grant_innate_abilities(creature, personality_abilities(creature));
    switch (creature.personality) {
    case Personality::lazy: creature.casting_penalty += 10; break;
    case Personality::shrewd: creature.casting_penalty -= 3; break;
    case Personality::mighty:
    case Personality::patient: creature.casting_penalty += 1; break;
    case Personality::munchikin:
        // Level 50 gives 5 + 5 = 10. add_agility_training skips this personality, so the level
        // part is not counted a second time.
        if (!is_quick_race(creature.race1)) run.speed += run.level / 10 + 5;
        break;
    default: break;
    }
}

void add_stat_modifiers(BonusRun& run) {
    creature_record& creature = run.creature;
    // A pure race uses its own set of modifiers; otherwise the mixed sets of both races are added
    // together.
    const bool pure = creature.is_pure_race();
    if (const Race first = unchanged_first_race(creature); is_real(first)) {
        add_stats(creature, pure ? race_info[first].pure_stats : race_info[first].mixed_stats);
    }
    if (!pure && is_real(creature.race2)) add_stats(creature, race_info[creature.race2].mixed_stats);
    if (is_real(creature.class_index)) add_stats(creature, class_table[creature.class_index].stats);
    if (is_real(creature.personality)) add_stats(creature, personality_table[creature.personality].stats);
}

void add_mutations(BonusRun& run) {
    creature_record& creature = run.creature;
    const auto has = [&](Trait mutation) { return creature_has_mutation(creature, mutation); };

    // Takes back regeneration set by steps that ran earlier, so moving this function ahead of them
    // would change the result.
    if (has(Trait::mut_rotting_body)) creature.regenerates = false;
    grant_innate_abilities(creature, mutation_abilities(creature));
    if (has(Trait::mut_shrugs_off_magic)) add_saving_skills(creature, run.level / 5);
    if (has(Trait::mut_precise_movement)) creature.skill_stealth += 1;
    for (const BodyMutation& mutation : body_mutations) {
        if (!has(mutation.trait)) continue;
        creature.stat_bonus[mutation.stat] += mutation.modifier;
        run.add_armour(mutation.armour);
    }
    // Must stay after the loop. It wipes the whole charisma sum so far, bonuses as well as the -2
    // and -1 of the hide mutations; whatever later steps add still counts.
    if (has(Trait::mut_soothing_illusion)) creature.stat_bonus[Stat::charisma] = 0;
}
