/*
 * Decides which monster powers a Blue-Mage can pick up, when one is picked up, and what it then
 * costs and risks to cast. Five constant lists sort the powers into menu categories, and
 * membership in one of them is what makes a power learnable. Learning itself is a chain of early
 * returns ending in a single roll, after which the power is recorded and experience, sound and
 * redraw follow. Cost and failure both start from the power's table row, and the failure chance
 * calls the cost to penalise a lack of mana.
 */
#include <algorithm>
#include <array>

#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/experience.h"
#include "effect/spell/spell_cost.h"
#include "magic/monster_power/learned_power.h"
#include "magic/monster_power/monster_power_table.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/sound.h"

namespace {

using enum MonsterPower;

// These lists have static storage, so the spans handed out by powers_in_category stay valid for
// the whole run.
constexpr std::array bolt_powers = {rocket,    arrow,         acid_bolt,   elec_bolt, fire_bolt,
                                    cold_bolt, nether_bolt,   water_bolt,  mana_bolt, plasma_bolt,
                                    ice_bolt,  magic_missile, psycho_spear};
constexpr std::array ball_powers = {radiation_ball, chaos_ball,  acid_ball,   elec_ball,   fire_ball,
                                    cold_ball,      poison_ball, nether_ball, water_ball,  mana_storm,
                                    darkness_storm, mana_drain,  mind_blast,  brain_smash, wounds_1,
                                    wounds_2,       wounds_3,    wounds_4,    star_burst};
constexpr std::array breath_powers = {
    breathe_acid,  breathe_elec,     breathe_fire,      breathe_cold,          breathe_poison, breathe_nether,
    breathe_light, breathe_darkness, breathe_confusion, breathe_sound,         breathe_chaos,  breathe_disenchantment,
    breathe_nexus, breathe_time,     breathe_inertia,   breathe_gravity,       breathe_shards, breathe_plasma,
    breathe_force, breathe_mana,     breathe_radiation, breathe_disintegration};
constexpr std::array summon_powers = {
    summon_kin,     summon_rocket_demons, summon_one_monster,    summon_many_monsters,   summon_ants,
    summon_spiders, summon_hounds,        summon_hydras,         summon_angel,           summon_demon,
    summon_undead,  summon_dragon,        summon_greater_undead, summon_ancient_dragons, summon_amberites,
    summon_uniques};
constexpr std::array other_powers = {scream,
                                     dispel_effects,
                                     fear,
                                     blindness,
                                     confusion,
                                     slowness,
                                     paralysis,
                                     haste_self,
                                     doom_hand,
                                     heal_self,
                                     invulnerability,
                                     short_teleport,
                                     long_teleport,
                                     time_stop,
                                     pull_target,
                                     send_target_away,
                                     send_target_off_floor,
                                     darken_area,
                                     make_traps,
                                     amnesia,
                                     animate_dead};

/// What the learner's roll must beat above the power's level.
constexpr int learning_margin = 40;

} // namespace

std::span<const MonsterPower> powers_in_category(PowerCategory category) {
    switch (category) {
    case PowerCategory::bolts: return bolt_powers;
    case PowerCategory::balls: return ball_powers;
    case PowerCategory::breaths: return breath_powers;
    case PowerCategory::summons: return summon_powers;
    case PowerCategory::others: return other_powers;
    }
    // Reached only by a value outside the enumeration, which gets an empty list.
    return {};
}

bool is_learnable_power(MonsterPower power) {
    // Relies on the categories being numbered from 0 without gaps; a new one is searched only if
    // power_category_count grows with it.
    for (int category = 0; category < power_category_count; ++category) {
        const std::span<const MonsterPower> powers = powers_in_category(static_cast<PowerCategory>(category));
        if (std::ranges::find(powers, power) != powers.end()) return true;
    }
    return false;
}

void try_learn_monster_spell(MonsterPower power, creature_record& learner) {
    // The index is checked before it is used for the learned powers and the table row, so an
    // out-of-range power ends here.
    if (learner.action != Action::learning || index_of(power) < 0 || index_of(power) >= monster_power_count) return;
    if (learner.has_learned_power(index_of(power))) return;
    // Any one of these conditions prevents learning, and no roll is made.
    if (learner.timed_confused != 0 || learner.timed_blind != 0 || learner.timed_hallucinating != 0 ||
        learner.timed_stun != 0 || learner.timed_paralyzed != 0)
        return;
    const monster_power_record& row = monster_power_row(power);
    // A level 30 learner rolls 1 to 100; against a level 20 power it must exceed 60, so it learns
    // 40 times in 100. At learner level 1 the roll stops at 71, which puts powers above level 30
    // out of reach.
    if (1 + random_below(learner.level + 70) <= row.level + learning_margin) return;
    learner.learn_power(index_of(power));
    show_message_formatted("%sを学習した！", row.name);
    // A level 20 power costing 10 mana is worth 200 experience, once only, since a known power
    // returns early above.
    gain_experience(learner, row.level * row.mana);
    request_sound_effect(Sound::study);
    redraw_word |= Redraw::action;
    new_power_highlight = true;
}

int learned_spell_cost(const creature_record& caster, MonsterPower power) {
    return adjusted_spell_mana_cost(caster, Realm::none, 0, monster_power_row(power).mana);
}

// The order matters: level and intelligence first, then the general modifiers, then missing mana,
// then the bounds, and the gear adjustments last.
int learned_spell_fail_chance(const creature_record& caster, MonsterPower power) {
    const monster_power_record& row = monster_power_row(power);
    const int level = caster.level;
    int chance = row.fail;
    // Being above the power's level helps three times as much as being below it hurts. With a base
    // of 40 and a level 20 power, a level 30 caster gets 10 and a level 15 caster 45.
    chance += level > row.level ? -3 * (level - row.level) : row.level - level;
    chance -= 3 * (stat_fail_bonus(caster, Stat::intelligence) - 1);
    chance = apply_fail_rate_modifiers(caster, chance);
    // Each missing point of mana adds 5: a cost of 12 with 10 mana left adds 10. Spare mana gives
    // no bonus.
    chance += 5 * std::max(learned_spell_cost(caster, power) - caster.mana, 0);
    chance = bounded_fail_chance(caster, chance, Stat::intelligence);
    // Added after the bounds, so the result can lie one below or up to five above them; the last
    // line only keeps it from going negative.
    chance += (caster.low_cost_spells ? -1 : 0) + (caster.high_fail_spells ? 5 : 0);
    return std::max(chance, 0);
}
