/*
 * Collects the abilities a creature has from its class, shape, personality, mutations and
 * temporary effects, and turns them into fields of the creature record. The collecting functions
 * only read the creature and return a set of object flags, so innate abilities and those of
 * equipment share one vocabulary. The grant functions then translate such a set through tables
 * into booleans, resistance counts, curses, sustains and senses. Granting only ever adds, so
 * clear_abilities has to come first whenever the fields are computed anew.
 */
#include "creature/bonus/abilities.h"

#include "magic/power/mutation.h"

namespace {

using enum ObjectFlag;
using Ability = bool creature_record::*;

// One row grants its flags from the given level on. A class may have several rows, and they add
// up.
struct ClassAbility {
    Class owner;
    int level;
    ObjectFlags flags;
};

// A Mindcrafter of level 30 matches the rows for 10, 20 and 30 and so has res_fear, sust_wis and
// res_conf, but not yet telepathy.
constexpr ClassAbility class_ability_table[] = {
    {Class::warrior, 30, {res_fear}},
    {Class::warrior, 45, {regen}},
    {Class::paladin, 40, {res_fear}},
    {Class::chaos_warrior, 30, {res_chaos}},
    {Class::chaos_warrior, 40, {res_fear}},
    {Class::mindcrafter, 10, {res_fear}},
    {Class::mindcrafter, 20, {sust_wis}},
    {Class::mindcrafter, 30, {res_conf}},
    {Class::mindcrafter, 40, {telepathy}},
    {Class::bard, 1, {res_sound}},
    {Class::samurai, 30, {res_fear}},
    {Class::berserker, 1, {sust_str, sust_dex, sust_con, regen, free_act}},
    {Class::berserker, 40, {reflect}},
    {Class::mirror_master, 40, {reflect}},
    {Class::ninja, 1, {slow_digest, res_fear}},
    {Class::ninja, 20, {res_pois}},
    {Class::ninja, 25, {sust_dex}},
    {Class::ninja, 30, {see_invis}},
};

// A mutation missing here simply gives no flag.
constexpr std::pair<Trait, ObjectFlags> mutation_ability_table[] = {
    {Trait::mut_electric_veins, {sh_elec}},    {Trait::mut_wreathed_in_flame, {sh_fire, lite}},
    {Trait::mut_winged, {levitation}},         {Trait::mut_knows_no_fear, {res_fear}},
    {Trait::mut_rapid_healing, {regen}},       {Trait::mut_telepathic, {telepathy}},
    {Trait::mut_precise_movement, {free_act}},
};

// Ties a flag to the boolean it switches on. Both grant_abilities and clear_abilities walk this
// table, so a new row is granted and reset without further code.
constexpr std::pair<ObjectFlag, Ability> flag_abilities[] = {
    {dec_mana, &creature_record::low_cost_spells},   {easy_spell, &creature_record::low_fail_spells},
    {blessed, &creature_record::blessed_blade},      {xtra_might, &creature_record::extra_might},
    {slow_digest, &creature_record::slow_digestion}, {regen, &creature_record::regenerates},
    {telepathy, &creature_record::telepathy},        {see_invis, &creature_record::see_invisible},
    {levitation, &creature_record::can_fly},         {free_act, &creature_record::free_action},
    {hold_life, &creature_record::hold_life},        {im_acid, &creature_record::immune_acid},
    {im_elec, &creature_record::immune_elec},        {im_fire, &creature_record::immune_fire},
    {im_cold, &creature_record::immune_cold},        {res_fear, &creature_record::fearless},
    {res_conf, &creature_record::resists_confusion}, {res_blind, &creature_record::resists_blindness},
    {reflect, &creature_record::reflects_missiles},  {sh_fire, &creature_record::fire_aura},
    {sh_elec, &creature_record::electric_aura},      {sh_cold, &creature_record::cold_aura},
    {no_magic, &creature_record::anti_magic},        {no_tele, &creature_record::no_teleport},
};

// Booleans that grant_abilities does not set, listed so that clear_abilities still resets them. A
// new ability without a row in flag_abilities belongs here, or it would outlast its cause.
constexpr Ability other_abilities[] = {
    &creature_record::immune_all,       &creature_record::immunity_trait308,
    &creature_record::can_swim,         &creature_record::glows,
    &creature_record::can_pass_walls,   &creature_record::destroys_walls,
    &creature_record::high_fail_spells, &creature_record::warning,
    &creature_record::mighty_throw,     &creature_record::sees_in_dark,
    &creature_record::wall_walker,
};

// These lead to counters instead of booleans, so resistance from several sources adds up.
constexpr std::pair<ObjectFlag, Resist> flag_resistances[] = {
    {res_acid, Resist::acid},     {res_elec, Resist::elec},   {res_fire, Resist::fire},
    {res_cold, Resist::cold},     {res_pois, Resist::poison}, {res_sound, Resist::sound},
    {res_lite, Resist::light},    {res_dark, Resist::dark},   {res_chaos, Resist::chaos},
    {res_shards, Resist::shards}, {res_nexus, Resist::nexus}, {res_disen, Resist::disenchantment},
    {res_nether, Resist::nether},
};

constexpr std::pair<ObjectFlag, Curse> flag_curses[] = {
    {aggravate, CURSE_ANGERS_MONSTERS},
    {drain_exp, CURSE_DRAINS_EXPERIENCE},
    {foul_curse, CURSE_ANCIENT_GRUDGE},
};

/// A Ninja puts out any light of the body.
ObjectFlags with_glow(ObjectFlags flags, const creature_record& creature) {
    // The two-argument set also removes: for a Ninja it takes lite out even if the set already
    // held it.
    flags.set(lite, creature.class_index != Class::ninja);
    return flags;
}

} // namespace

// The names in the braces leave out the resistances to acid, electricity, fire, cold and poison.
const ObjectFlags ultimate_abilities =
    aura_flags | ObjectFlags{sust_str,  sust_int,  sust_wis,   sust_dex,   sust_con,   sust_chr,  reflect,
                             free_act,  hold_life, res_fear,   res_lite,   res_dark,   res_blind, res_conf,
                             res_sound, res_chaos, res_shards, res_nether, res_nexus,  res_disen, levitation,
                             lite,      see_invis, telepathy,  regen,      slow_digest};

ObjectFlags class_abilities(const creature_record& creature) {
    ObjectFlags flags;
    for (const ClassAbility& row : class_ability_table) {
        // The level test is inclusive, so an ability arrives on reaching the level in its row.
        if (row.owner == creature.class_index && creature.level >= row.level) flags |= row.flags;
    }
    return flags;
}

ObjectFlags shape_abilities(const creature_record& creature) {
    // No table in this file has a row for speed, so grant_abilities does nothing with it; whoever
    // wants its effect must read it from the returned set.
    constexpr ObjectFlags of_every_shape = {hold_life, res_nether, see_invis, speed};
    switch (creature.shape_kind) {
    case Shape::demon: return of_every_shape | ObjectFlags{res_fire, res_chaos};
    case Shape::demon_lord:
        // The immunity to fire stands beside the basic resistances and does not replace them,
        // since grant_abilities handles the two flags separately.
        return of_every_shape | basic_resistance_flags | ObjectFlags{im_fire,   res_fear,   res_conf,
                                                                     res_nexus, res_chaos,  res_disen,
                                                                     sh_fire,   levitation, telepathy};
    case Shape::vampire: return with_glow(of_every_shape | ObjectFlags{res_cold, res_pois, res_dark}, creature);
    default: return {};
    }
}

ObjectFlags personality_abilities(const creature_record& creature) {
    switch (creature.personality) {
    case Personality::sexy: return {aggravate};
    case Personality::chargeman: return {res_conf};
    // The glow is withheld from a Ninja here as well, while the other three flags remain.
    case Personality::munchikin: return with_glow({hold_life, res_blind, res_conf}, creature);
    default: return {};
    }
}

ObjectFlags mutation_abilities(const creature_record& creature) {
    ObjectFlags flags;
    for (const auto& [mutation, given] : mutation_ability_table) {
        if (creature_has_mutation(creature, mutation)) flags |= given;
    }
    return flags;
}

ObjectFlags timed_abilities(const creature_record& creature) {
    ObjectFlags flags;
    // Each set call writes its flag either way, so a false condition clears it. Sources of the
    // same flag must therefore be joined in one condition.
    flags.set(res_fear, creature.is_heroic() || creature.timed_berserk != 0);
    flags.set(see_invis, creature.timed_see_invisible != 0);
    flags.set(regen, creature.timed_regeneration != 0);
    flags.set(telepathy, creature.has_timed_telepathy());
    flags.set(reflect, creature.timed_wraith_form != 0 || creature.timed_reflection != 0);
    flags.set(sh_cold, creature.chants(Hex::armour_of_ice));
    flags.set(sh_elec, creature.chants(Hex::cloak_of_shock));
    // This and the next addition must follow the set calls. Placed earlier, the regen given here
    // would be cleared again when timed_regeneration is 0, and the reflect below in the same way.
    if (creature.chants(Hex::demonic_aura)) flags |= {sh_fire, regen};
    if (creature.timed_magic_defence != 0) flags |= {reflect, free_act, res_blind, res_conf, levitation};
    return flags;
}

int ent_growth_modifier(Stat stat, int level) {
    // Each comparison counts as 0 or 1, so the growth is 1 from level 26, 2 from 41 and 3 from 46.
    // At level 42 strength and constitution gain 2 and dexterity loses 2.
    const int growth = (level > 25) + (level > 40) + (level > 45);
    if (stat == Stat::dexterity) return -growth;
    return is_one_of(stat, Stat::strength, Stat::constitution) ? growth : 0;
}

void grant_abilities(creature_record& creature, const ObjectFlags& flags) {
    if (!flags.any()) return;
    // The |= keeps what an earlier source granted; a plain assignment would let the last source
    // decide alone.
    for (const auto& [flag, ability] : flag_abilities) creature.*ability |= flags.has(flag);
    // Adds 0 or 1 per call: two sources of res_fire, granted in separate calls, leave a count of
    // 2. Merged into one set beforehand, they would count once.
    for (const auto& [flag, element] : flag_resistances) creature.resist_counts[element] += flags.has(flag);
    for (const auto& [flag, curse] : flag_curses) {
        if (flags.has(flag)) creature.curse_bits |= curse;
    }
    for (const Stat stat : all_stats) creature.sustains[stat] |= flags.has(sustain_flag_of(stat));
    for (int sense = 0; sense < sense_count; ++sense) {
        // Relies on the sense flags following esp_animal without a gap and in the same order as
        // the sense indices. A flag inserted among them would shift the senses after it.
        creature.senses_kinds[sense] |= flags.has(static_cast<ObjectFlag>(index_of(esp_animal) + sense));
    }
}

void grant_innate_abilities(creature_record& creature, const ObjectFlags& flags) {
    grant_abilities(creature, flags);
    // The lite flag makes the creature itself glow only when it is innate; grant_abilities leaves
    // it aside.
    creature.glows |= flags.has(lite);
}

void clear_abilities(creature_record& creature) {
    // Resets exactly the booleans that the two tables name, so one missing from both keeps its old
    // value.
    for (const auto& [flag, ability] : flag_abilities) creature.*ability = false;
    for (const Ability ability : other_abilities) creature.*ability = false;
    creature.resist_counts = {};
    creature.sustains = {};
    creature.senses_kinds = {};
    // Removes the whole set of curses, not just the three that flag_curses can add.
    creature.curse_bits.clear();
}
