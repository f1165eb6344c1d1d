/*
 * Works out by how much slays, brands and techniques raise damage. Two tables pair each object
 * flag with the targets it works on, and the strongest match wins; matches do not add up.
 * slay_multiplier handles blows and thrown weapons: slays first, then brands, technique and force
 * weapon, then the cap. For shots there are separate slay and brand functions that give the bare
 * multiplier and leave the damage to the caller.
 */
#include "game/melee/slays.h"

#include <algorithm>
#include <optional>

#include "creature/kinds.h"
#include "creature/traits.h"
#include "game/melee/hit_roll.h"
#include "model/artifact_id.h"
#include "model/species_id.h"
#include "monster/species_rules.h"
#include "object/object_flags.h"

namespace {

// In tenths, so no blow does more than 15 times its damage. Only slay_multiplier applies this
// limit.
constexpr int max_blow_multiplier = 150;

bool is_of_human_stock(const creature_record& creature) {
    return is_one_of(creature.race1, Race::human, Race::barbarian, Race::dunadan);
}

// Multipliers in tenths for the weaker slay flag and the stronger kill flag.
struct SlayStrength {
    int slay;
    int kill;
};

// The two defaults serve every row but the human one, which has lower figures of its own.
struct Slay {
    ObjectFlag slay_flag;
    ObjectFlag kill_flag;
    bool (*bites_on)(const creature_record&);
    SlayStrength blow = {30, 50};
    SlayStrength shot = {20, 30};
};

constexpr Slay slays[] = {
    {ObjectFlag::slay_human, ObjectFlag::kill_human, is_of_human_stock, {25, 40}, {17, 27}},
    {ObjectFlag::slay_undead, ObjectFlag::kill_undead, is_undead_creature},
    {ObjectFlag::slay_demon, ObjectFlag::kill_demon, is_demon_creature},
    {ObjectFlag::slay_orc, ObjectFlag::kill_orc, is_orc_creature},
    {ObjectFlag::slay_troll, ObjectFlag::kill_troll, is_troll_creature},
    {ObjectFlag::slay_giant, ObjectFlag::kill_giant, is_giant_creature},
    {ObjectFlag::slay_dragon, ObjectFlag::kill_dragon, is_dragon_creature},
};

// A brand comes from the weapon, from the attacker's hands or from a matching technique. The
// `proof` trait cancels it whatever the source, and `weakness` raises it where the brand has one.
struct Brand {
    ObjectFlag flag;
    AttackBit on_hands;
    Trait proof;
    std::optional<Trait> weakness;
    std::optional<MeleeTechnique> technique;
    // Used when the technique matches but nothing else gives the brand; the next figure is for
    // both together.
    int technique_alone = 25;
    int with_technique = 35;

    bool is_weakness_of(const creature_record& target) const {
        return weakness && creature_has_trait(*weakness, target);
    }
};

constexpr Brand brands[] = {
    {ObjectFlag::brand_acid, AttackBit::brand_acid, Trait::proof_acid_brand, {}, {}},
    {ObjectFlag::brand_elec, AttackBit::brand_elec, Trait::proof_elec_brand, {}, MeleeTechnique::lightning, 50, 70},
    {ObjectFlag::brand_fire, AttackBit::brand_fire, Trait::proof_fire_brand, Trait::weak_to_fire, MeleeTechnique::fire},
    {ObjectFlag::brand_cold, AttackBit::brand_cold, Trait::proof_cold_brand, Trait::weak_to_cold, MeleeTechnique::cold},
    {ObjectFlag::brand_pois, AttackBit::brand_poison, Trait::proof_poison_brand, {}, MeleeTechnique::poison},
};

int blow_brand_multiplier(const Brand& brand, bool branded, MeleeTechnique technique, const creature_record& target) {
    // An empty optional equals no technique, so the acid row can only match through the weapon or
    // the hands.
    const bool by_technique = brand.technique == technique;
    if ((!branded && !by_technique) || creature_has_trait(brand.proof, target)) return plain_multiplier;

    // A fire technique with a fire-branded weapon gives 35, or 70 against a target weak to fire.
    // The lightning technique alone gives 50, and any brand without its technique 25.
    const int multiplier = !by_technique ? 25 : branded ? brand.with_technique : brand.technique_alone;
    return brand.is_weakness_of(target) ? 2 * multiplier : multiplier;
}

int undead_bane_multiplier(int multiplier, const creature_record& target) {
    const bool undead = is_undead_creature(target);
    const int gain = undead ? 60 : 30;
    const int limit = undead ? 140 : 60;
    // The gain stops at the limit, but a multiplier already above it is kept. Against undead 10
    // becomes 70 and 100 becomes 140; against others 50 becomes 60.
    return std::max(multiplier, std::min(multiplier + gain, limit));
}

int with_technique(int multiplier, MeleeTechnique technique, const creature_record& attacker,
                   const creature_record& target) {
    if (technique == MeleeTechnique::undead_bane) return undead_bane_multiplier(multiplier, target);
    if (technique == MeleeTechnique::blood_whirl && attacker.timed_cut != 0 && species_is_living(target.species)) {
        // The deeper the attacker's own cut, the stronger the blow: a cut of 350 gives 35, and one
        // of 1000 or more gives 100.
        return std::max(multiplier, std::clamp(attacker.timed_cut / 10, 10, 100));
    }
    if (technique == MeleeTechnique::rock_breaker && creature_has_trait(Trait::made_of_rock, target)) {
        // With no slay or brand at work the technique gives 40; with one it gives at least 60.
        return multiplier == plain_multiplier ? 40 : std::max(multiplier, 60);
    }
    return multiplier;
}

/// A Samurai's mana is kept for techniques.
bool pay_for_force_weapon(creature_record& attacker, const object_record& weapon) {
    // A weapon of 5d8 has a cost of 8 and takes 9 mana. With 8 or less the attacker pays nothing
    // and gets no bonus, so mana cannot go below zero.
    const int cost = weapon.dd * weapon.ds / 5;
    if (attacker.class_index == Class::samurai || attacker.mana <= cost) return false;
    attacker.mana -= cost + 1;
    redraw_word |= Redraw::mana;
    return true;
}

} // namespace

int best_slay_multiplier(const ObjectFlags& flags, const creature_record& target, Delivery delivery) {
    int multiplier = plain_multiplier;
    for (const Slay& slay : slays) {
        if (!flags.has_any({slay.slay_flag, slay.kill_flag}) || !slay.bites_on(target)) continue;
        const SlayStrength strength = delivery == Delivery::blow ? slay.blow : slay.shot;
        // If a weapon has both flags for one kind of target, the kill figure is used.
        multiplier = std::max(multiplier, flags.has(slay.kill_flag) ? strength.kill : strength.slay);
    }
    return multiplier;
}

bool kills_dragon(const ObjectFlags& flags, const creature_record& target) {
    return flags.has(ObjectFlag::kill_dragon) && is_dragon_creature(target);
}

int best_shot_brand_multiplier(const ObjectFlags& flags, const creature_record& target) {
    int multiplier = plain_multiplier;
    for (const Brand& brand : brands) {
        if (!flags.has(brand.flag) || creature_has_trait(brand.proof, target)) continue;
        // Only fire and cold have a weakness in the table, so the other brands stay at 17.
        multiplier = std::max(multiplier, brand.is_weakness_of(target) ? 25 : 17);
    }
    return multiplier;
}

int slay_multiplier(creature_record& attacker, const object_record& weapon, int damage, const creature_record& target,
                    MeleeTechnique technique, bool thrown) {
    // Other objects return their damage unscaled, before any mana can be spent.
    if (!is_ammo_tval(weapon.tval) && !is_melee_weapon_tval(weapon.tval)) return damage;

    const ObjectFlags flags = object_flag_words(weapon);
    int multiplier = best_slay_multiplier(flags, target, Delivery::blow);
    if (kills_dragon(flags, target) && weapon.name1 == artifact_id::dragon_bane &&
        target.species == species_id::blade_doomed_dragon) {
        // The kill flag gives 50, so this makes 150, which is the cap; a force weapon can add
        // nothing more but would still take mana.
        multiplier *= 3;
    }
    for (const Brand& brand : brands) {
        // Brands on the attacker's hands do not pass to a thrown weapon.
        const bool branded = flags.has(brand.flag) || (!thrown && attacker.attack_bits.has(brand.on_hands));
        multiplier = std::max(multiplier, blow_brand_multiplier(brand, branded, technique, target));
    }
    multiplier = with_technique(multiplier, technique, attacker, target);
    // The flag is tested first, so mana is spent only for a force weapon. A multiplier of 25
    // becomes 25 * 3 / 2 + 20 = 57.
    if (flags.has(ObjectFlag::force_weapon) && pay_for_force_weapon(attacker, weapon))
        multiplier = multiplier * 3 / 2 + 20;

    // Multiplying before dividing keeps the tenths until the end: 13 damage at 25 gives 325 / 10 =
    // 32.
    return damage * std::min(multiplier, max_blow_multiplier) / plain_multiplier;
}
