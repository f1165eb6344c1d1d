/*
 * Adds what postures, hexes, moods and timed effects give to armour, stats, skills and abilities.
 * The steps run at different moments of one computation: those that change stats work before the
 * stats are put to use, whereas moods and timed abilities come afterwards. Protective effects run
 * before the equipment, so worn resistances add to the counts set here. Yes-or-no abilities are
 * merged with what earlier steps gave, not overwritten.
 */
#include "creature/bonus/abilities.h"
#include "creature/bonus/steps.h"

namespace {

/// What a martial artist gains for an empty slot: (level - `offset`) x `times` / `divisor`, from `level` on.
struct UnarmouredBonus {
    int slot;
    int level;
    int offset;
    int times;
    int divisor;
};

// At level 40 an empty body slot gives 40 x 3 / 2 = 60 and an empty cloak slot (40 - 13) / 3 = 9.
constexpr UnarmouredBonus unarmoured_bonuses[] = {
    {slot::body, 1, 0, 3, 2},       {slot::cloak, 16, 13, 1, 3},    {slot::second_hand, 11, 8, 1, 3},
    {slot::first_head, 5, 2, 1, 3}, {slot::first_arms, 1, 0, 1, 2}, {slot::legs, 1, 0, 1, 3},
};

StatValues stance_stats(const BonusRun& run) {
    // Values stand in the order of Stat, since the caller indexes them by stat.
    if (run.has_defence(DefenceBit::stance_tiger)) return {2, 0, 0, 2, -3, 0};
    if (run.has_defence(DefenceBit::stance_dragon)) return {};
    if (run.has_defence(DefenceBit::stance_tortoise)) return {0, -1, -1, -2, 3, 0};
    if (run.has_defence(DefenceBit::stance_phoenix)) return {-2, 1, 1, 2, -2, 0};
    return {};
}

void raise_stats(creature_record& creature, std::initializer_list<Stat> stats, int amount) {
    for (const Stat stat : stats) creature.stat_bonus[stat] += amount;
}

void add_cursed_armour(BonusRun& run) {
    for (int which = slot::first_equipment; which <= slot::legs; ++which) {
        const object_record& object = run.creature.inventory[which];
        if (!object.exists() || !is_armour_tval(object.tval) || !object.is_cursed()) continue;
        // A plain curse gives 5, a heavy one 12, and a heavy divine one 12 + 13 = 25.
        run.add_armour((object.cursed.has(HEAVY_CURSE) ? 12 : 5) + (object.cursed.has(DIVINE_CURSE) ? 13 : 0));
    }
}

void add_berserk_rage(BonusRun& run) {
    creature_record& creature = run.creature;
    run.add_to_melee(12, run.level / 5 + 3);
    run.add_missile_to_hit(-12);
    run.add_armour(-10);
    creature.skill_stealth -= 7;
    creature.skill_device -= 20;
    creature.skill_toughness += 20;
    creature.skill_evasion += 20;
    creature.skill_willpower -= 30;
    creature.skill_perception -= 15;
    creature.skill_searching -= 15;
    creature.skill_throwing -= 20;
    creature.skill_digging += 30;
}

void add_element_immunity(BonusRun& run) {
    for (const BasicElement& element : basic_elements) {
        // The return ends the search, so the first timed immunity in table order is the one
        // granted.
        if (run.has_defence(element.timed_immunity)) return grant_abilities(run.creature, {element.immunity});
    }
}

} // namespace

void add_protective_effects(BonusRun& run) {
    creature_record& creature = run.creature;
    // The two cases exclude each other: with the full protection active, stone skin and its like
    // add no further 50.
    if (creature.timed_resist_all != 0 || run.has_defence(DefenceBit::form_empty_mind)) {
        grant_innate_abilities(creature, ultimate_abilities);
        // Relies on the order of Resist: entries up to nether are set to one, whatever the grant
        // counted.
        for (int element = 0; element <= index_of(Resist::nether); ++element) creature.resist_counts[element] = 1;
        run.add_armour(100);
    } else if (creature.timed_stretched != 0 || creature.timed_stone_skin != 0 || creature.timed_magic_defence != 0) {
        run.add_armour(50);
    }
    if (creature.timed_resist_nether != 0) creature.resist_counts[Resist::nether] = 1;
    if (creature.timed_resist_time != 0) creature.resist_counts[Resist::time] = 1;
    // Set here, before gather_modifiers copies the fire aura into glows, so this aura sheds light.
    creature.fire_aura |= creature.timed_fire_aura != 0;
    if (creature.timed_joke_strength != 0) raise_stats(creature, {Stat::strength, Stat::constitution}, 4);
}

void add_martial_postures(BonusRun& run) {
    creature_record& creature = run.creature;
    if (run.is_class(Class::monk, Class::forcetrainer) && !creature.heavy_armour_now) {
        for (const UnarmouredBonus& bonus : unarmoured_bonuses) {
            if (!run.is_empty(bonus.slot) || run.level < bonus.level) continue;
            run.add_armour((run.level - bonus.offset) * bonus.times / bonus.divisor);
        }
        const StatValues modifiers = stance_stats(run);
        for (const Stat stat : all_stats) creature.stat_bonus[stat] += modifiers[stat];
    }
    // Stands outside the class check, so the form works in heavy armour too.
    if (run.has_defence(DefenceBit::form_demon)) {
        for (std::int16_t& bonus : creature.stat_bonus) bonus += 5;
        run.add_armour(-50);
    }
}

void add_hexes(BonusRun& run) {
    creature_record& creature = run.creature;
    if (creature.first_realm != Realm::hex) return;

    // Two hexes at once cost 1 + 2 = 3 stealth.
    if (creature.chant_word() != 0) creature.skill_stealth -= 1 + creature.chant_count();
    creature.senses_kinds[Sense::evil] |= creature.chants(Hex::sense_evil);
    if (creature.chants(Hex::extra_might)) raise_stats(creature, {Stat::strength}, 4);
    // Stacks with extra_might, for 8 strength in total.
    if (creature.chants(Hex::bodily_strength)) {
        raise_stats(creature, {Stat::strength, Stat::dexterity, Stat::constitution}, 4);
    }
    if (creature.chants(Hex::armour_of_ice)) run.add_armour(30);
    if (creature.chants(Hex::cloak_of_shock)) run.speed += 3;
    // Reached by a hex user even without a chant.
    add_cursed_armour(run);
}

void add_fighting_moods(BonusRun& run) {
    const creature_record& creature = run.creature;
    const int daze = creature.timed_stun > 50 ? 20 : creature.timed_stun > 0 ? 5 : 0;
    // Blessed and heroic with a stun of 60 gives 10 + 12 - 20 = 2 to hit, while damage takes the
    // full -20.
    const int to_hit = (creature.is_blessed() ? 10 : 0) + (creature.is_heroic() ? 12 : 0) - daze;
    run.add_to_melee(to_hit, -daze);
    run.add_missile_to_hit(to_hit);
    if (creature.is_blessed()) run.add_armour(5);
    if (creature.timed_berserk != 0) add_berserk_rage(run);
}

void add_timed_abilities(BonusRun& run) {
    creature_record& creature = run.creature;
    grant_abilities(creature, timed_abilities(creature));
    creature.can_pass_walls |= creature.timed_wraith_form != 0 || creature.timed_pass_wall != 0;
    creature.destroys_walls |= creature.sings(Song::disintegration);
    creature.can_fly |= creature.timed_levitation != 0;
    if (creature.timed_infravision != 0) creature.infravision += 3;
    if (creature.timed_element_immunity != 0) add_element_immunity(run);
}
