/*
 * Handles the strikes made with the body and the harm that comes from touching a dangerous
 * creature. attack_with_body() first tries a trample and then goes through the mutated limbs,
 * stopping as soon as either side is dead. Each limb that hits hands the pair to
 * touch_aura_damage() with the roles reversed, so the attacker may die of its own attack. Handles
 * are taken before any damage, because the references alone cannot tell whether a creature is
 * still there.
 */
#include "game/melee/body_attacks.h"

#include <algorithm>

#include "core/random.h"
#include "creature/damage.h"
#include "creature/pending.h"
#include "creature/resistance.h"
#include "creature/sighting.h"
#include "creature/traits.h"
#include "effect/projection/projection.h"
#include "game/melee/combatants.h"
#include "game/melee/hit_roll.h"
#include "game/melee/melee.h"
#include "magic/power/mutation.h"
#include "model/game_run.h"
#include "monster/death/death.h"
#include "monster/describe.h"

namespace {

struct NaturalWeapon {
    Trait trait;
    const char* name;
    int dice;
    int sides;
    int weight;
    bool poisonous = false;
};

constexpr NaturalWeapon natural_weapons[] = {
    {Trait::mut_horned_head, "角", 6, 2, 15},          {Trait::mut_sharp_beak, "クチバシ", 4, 2, 5},
    {Trait::mut_stinging_tail, "尻尾", 7, 3, 5, true}, {Trait::mut_elephant_nose, "象の鼻", 4, 1, 35},
    {Trait::mut_lashing_tentacles, "触手", 5, 2, 5},
};

// Expects a positive size lead. Proficiency 4000 gives 50, and a lead of 4 misses the steps 10 and
// 5, which halves it twice to 12. A target at 20% of its hit points is below both 50 and 30, so 12
// grows to 18 and then 27.
int trample_chance(const creature_record& attacker, const creature_record& target, int size_lead) {
    int chance = attacker.skill_proficiency[Proficiency::bare_hands] * 100 / 8000;
    if (target.can_fly) chance /= 4;
    for (const int lead : {10, 5, 3, 1}) {
        if (size_lead < lead) chance /= 2;
    }
    for (const int percent : {50, 30, 10}) {
        if (std::int64_t{target.hp} * 100 < std::int64_t{target.max_hp} * percent) chance = chance * 3 / 2;
    }
    return std::min(chance, 95);
}

void try_to_trample(creature_record& attacker, creature_record& target) {
    const int size_lead = attacker.body_size - target.body_size;
    if (size_lead <= 0 || !percent_chance(trample_chance(attacker, target, size_lead))) return;

    const Combatants fight(attacker, target);
    fight.tell("%sは残酷にも%sを踏みつけた！", fight.attacker_name, fight.target_name);
    // The dice of a colossus outgrow `roll_dice`.
    int damage = 0;
    // Rolls as many dice as the size lead, each with that many sides: a lead of 4 deals 4 to 16.
    for (int die = 0; die < size_lead; ++die) damage += roll_die(size_lead);
    if (fight.watched && wizard_mode) show_damage_figures(target, damage);
    damage_creature(&attacker, target, DamageKind::combat, damage, {});
}

void mutation_natural_attack(creature_record& attacker, creature_record& target, const NaturalWeapon& limb) {
    const Combatants fight(attacker, target);
    // Serves the hit roll and, twice over, the critical. Level 30 with 10 to hit gives 46, which
    // adds 138 to the hit chance. In the critical it counts as both the skill bonus and the plus.
    const int bonus = attacker.level * 6 / 5 + attacker.melee_to_hit;
    const bool flickers_away = creature_has_trait(Trait::flickers_out, target) && !one_in(2);
    if (flickers_away ||
        !hit_roll_test(attacker.skill_melee + bonus * 3, total_armour(target), attacker, is_visible_target(target))) {
        fight.play(Sound::miss);
        fight.tell("ミス！ %sにかわされた。", fight.target_name);
        return;
    }

    fight.play(Sound::hit);
    fight.tell("%sを%sで攻撃した。", fight.target_name, limb.name);
    int damage = roll_melee_critical(attacker, limb.weight, bonus, bonus, roll_dice(limb.dice, limb.sides),
                                     MeleeTechnique::none);
    damage = adjust_damage_for_barrier(target, std::max(damage + attacker.melee_to_dam, 0), false);
    if (fight.watched && wizard_mode) show_damage_figures(target, damage);
    // Done before the damage, while the target is sure to be there to be angered.
    if (damage > 0) fight.anger_target();

    if (limb.poisonous) {
        // A poisonous limb deals its damage as a poison projection at the target's position, in
        // place of the direct hit and not on top of it.
        launch_projection(&attacker, 0, target.pos(), damage, GF_POIS, PROJ_AFFECT_CREATURES);
    } else {
        damage_creature(&attacker, target, DamageKind::combat, damage, {});
    }
    if (fight.target.is_alive() && fight.attacker.is_alive()) touch_aura_damage(target, attacker);
}

// Each layer of resistance leaves a third, rounded up, and the two stack: 10 becomes 4 and then 2.
// Because of the rounding, 1 stays 1 and resistance alone never brings a hit down to nothing.
int after_resistances(int damage, bool temporary, bool lasting) {
    if (temporary) damage = (damage + 2) / 3;
    return lasting ? (damage + 2) / 3 : damage;
}

int burn(const creature_record& toucher, int damage) {
    return damage_after_resistance(Element::fire, toucher, damage);
}

int chill(const creature_record& toucher, int damage) {
    return after_resistances(damage, toucher.opposes_cold(), toucher.resists(Resist::cold));
}

int shock(const creature_record& toucher, int damage) {
    // The extra third comes before the resistances: 30 becomes 40, then 14 with one layer and 5
    // with both.
    if (creature_has_trait(Trait::form_android, toucher)) damage += damage / 3;
    return after_resistances(damage, toucher.opposes_elec(), toucher.resists(Resist::elec));
}

struct TouchAura {
    Trait trait;
    bool creature_record::*immunity;
    const char* message;
    int (*damage_felt)(const creature_record& toucher, int damage);
};

// The member pointer lets one loop test a different immunity field for each aura.
constexpr TouchAura touch_auras[] = {
    {Trait::burns_on_touch, &creature_record::immune_fire, "突然とても熱くなった！", burn},
    {Trait::freezes_on_touch, &creature_record::immune_cold, "突然とても寒くなった！", chill},
    {Trait::shocks_on_touch, &creature_record::immune_elec, "電撃をくらった！", shock},
};

} // namespace

bool attack_with_body(creature_record& attacker, creature_record& target) {
    const CreatureHandle striker(&attacker);
    const CreatureHandle victim(&target);
    try_to_trample(attacker, target);
    for (const NaturalWeapon& limb : natural_weapons) {
        if (!striker.is_alive() || !victim.is_alive()) break;
        if (creature_has_mutation(attacker, limb.trait)) mutation_natural_attack(attacker, target, limb);
    }
    // Speaks for the target alone: when an aura has killed the attacker and the target lives, the
    // result is false.
    return !victim.is_alive();
}

void touch_aura_damage(creature_record& touched, creature_record& toucher) {
    const CreatureHandle source(&touched);
    const CreatureHandle victim(&toucher);
    for (const TouchAura& aura : touch_auras) {
        // Asked again for each aura, since the one before may have killed the toucher or removed
        // the source.
        if (!source || !victim.is_alive()) return;
        if (!creature_has_trait(aura.trait, touched) || toucher.*aura.immunity) continue;

        const int level = challenge_level(touched);
        // A touched creature of level 26 rolls 3 dice of 4 sides, so 3 to 12 before resistances.
        // Level 0 still rolls one die of one side.
        const int damage = aura.damage_felt(toucher, roll_dice(1 + level / 13, 1 + level / 7));
        show_if_sighted(toucher, aura.message);
        damage_creature(nullptr, toucher, DamageKind::hazard, damage, describe_creature(touched, describe_as_killer));
        if (victim) process_all_pending(toucher);
    }
}
