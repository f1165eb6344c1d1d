/*
 * Turns one elemental hit into damage to the player and harm to the pack. Each of the four damage
 * functions packs the raw hit and the player's two resistances into an `Exposure`, scales the
 * damage, may drain a stat, and ends in `hurt`, which deals what is left. Acid and lightning stop
 * early for an immune player, while fire and cold share a path that goes on to the pack. Acid also
 * goes through `corrode_random_armour`, where a piece of armour can absorb half of the blow.
 */
#include "effect/elemental_harm.h"

#include <array>

#include "core/message.h"
#include "core/random.h"
#include "creature/body_states.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "creature/resistance.h"
#include "creature/stats.h"
#include "creature/traits.h"
#include "effect/item/item_harm.h"
#include "magic/monster_power/learned_power.h"
#include "magic/power/mutation.h"
#include "object/describe/describe_object.h"
#include "object/object_flags.h"

namespace {

// One of these is drawn at random, and an empty slot counts as a miss, so each piece worn raises
// the chance that acid meets armour.
constexpr std::array corrodible_slots = {slot::first_hand, slot::second_hand, slot::body, slot::cloak,
                                         slot::first_arms, slot::first_head,  slot::legs};

// A third, rounded up: 10 becomes 4 and 1 stays 1, so resistance alone never brings a positive hit
// down to 0.
int resisted(int damage) {
    return (damage + 2) / 3;
}

/// One of the four elements striking the player.
struct Exposure {
    creature_record& player;
    int full_damage; ///< Before weaknesses and resistances; it decides how much of the pack is at risk.
    std::string_view killer;
    MonsterPower power;
    bool resists;
    bool opposes; ///< The temporary resistance, which stacks with the lasting one.

    /// Whether nothing gets through; a Blue-Mage can learn from the attack all the same.
    bool is_shrugged_off(bool immune) const {
        // A hit with no raw damage ends here too, immune or not.
        if (!immune && full_damage > 0) return false;
        try_learn_monster_spell(power, player);
        return true;
    }

    // With both resistances 90 becomes 30 and then 10.
    int after_resistances(int damage) const {
        if (resists) damage = resisted(damage);
        return opposes ? resisted(damage) : damage;
    }

    // Either resistance is enough to prevent the drain; without them it is a 1 in 16 chance.
    void maybe_drain(Stat stat) const {
        if (!resists && !opposes && one_in(16) && !is_shadowed(player)) decrease_stat(player, stat);
    }

    // The last step of each element. Only both resistances together spare the pack. Its risk goes
    // by the raw hit, so 29 gives 1, 30 gives 2 and 60 gives 3, however little damage is finally
    // dealt.
    int hurt(int damage, DestructionTest destroys) const {
        const int taken = damage_creature(nullptr, player, DamageKind::attack, damage, killer, {}, index_of(power));
        if (!resists || !opposes) damage_inventory(player, destroys, full_damage < 30 ? 1 : full_damage < 60 ? 2 : 3);
        return taken;
    }
};

int doubled_if_vulnerable(const creature_record& player, int damage) {
    return creature_has_mutation(player, Trait::mut_weak_to_elements) ? damage * 2 : damage;
}

/// Fire and cold endanger the pack even of a player whom they cannot hurt.
int burn_or_freeze(const Exposure& exposure, Element element, DestructionTest destroys) {
    int damage = damage_after_resistance(element, exposure.player, exposure.full_damage);
    // Only the temporary resistance is applied by hand here; `resists` still counts for the drain
    // and for the pack.
    if (exposure.opposes) damage = resisted(damage);
    if (damage <= 0) try_learn_monster_spell(exposure.power, exposure.player);
    exposure.maybe_drain(Stat::strength);
    // Called even when the damage is 0, because the pack must still be exposed.
    return exposure.hurt(damage, destroys);
}

} // namespace

int acid_damage_player(creature_record& player, int damage, std::string_view killer, MonsterPower power) {
    const Exposure acid{player, damage, killer, power, player.resists(Resist::acid), player.opposes_acid()};
    if (acid.is_shrugged_off(player.immune_acid)) return 0;

    // Reassigning `damage` leaves `acid.full_damage` at the raw value, which `hurt` needs to grade
    // the harm to the pack.
    damage = acid.after_resistances(doubled_if_vulnerable(player, damage));
    if (!is_shadowed(player)) {
        acid.maybe_drain(Stat::charisma);
        // Armour halves what the resistances left, rounded up, so 15 becomes 8. Armour that
        // ignores acid shields just as well.
        if (corrode_random_armour(player)) damage = (damage + 1) / 2;
    }
    return acid.hurt(damage, object_destroyable_by_acid);
}

int lightning_damage_player(creature_record& player, int damage, std::string_view killer, MonsterPower power) {
    const Exposure lightning{player, damage, killer, power, player.resists(Resist::elec), player.opposes_elec()};
    if (lightning.is_shrugged_off(player.immune_elec)) return 0;

    damage = doubled_if_vulnerable(player, damage);
    // The specific weakness adds a third on top of the general doubling: 30 becomes 60 and then
    // 80, before the resistances divide it.
    if (creature_has_trait(Trait::weak_to_elec, player)) damage += damage / 3;
    lightning.maybe_drain(Stat::dexterity);
    return lightning.hurt(lightning.after_resistances(damage), object_destroyable_by_lightning);
}

int fire_damage_player(creature_record& player, int damage, std::string_view killer, MonsterPower power) {
    return burn_or_freeze({player, damage, killer, power, player.resists(Resist::fire), player.opposes_fire()},
                          Element::fire, object_destroyable_by_fire);
}

int cold_damage_player(creature_record& player, int damage, std::string_view killer, MonsterPower power) {
    return burn_or_freeze({player, damage, killer, power, player.resists(Resist::cold), player.opposes_cold()},
                          Element::cold, object_destroyable_by_cold);
}

bool corrode_random_armour(creature_record& creature) {
    object_record& armour = creature.inventory[random_choice(corrodible_slots)];
    // Armour worn down to a total of 0 neither shields nor corrodes further, so a piece with `ac`
    // 4 stops at a `toac` of -4.
    if (!armour.exists() || !is_armour_tval(armour.tval) || armour.ac + armour.toac <= 0) return false;

    if (object_has_flag(armour, ObjectFlag::ignore_acid)) {
        show_message_formatted("しかし%sには効果がなかった！", short_object_name(armour));
        return true;
    }
    show_message_formatted("%sがダメージを受けた！", short_object_name(armour));
    --armour.toac;
    // The lower `toac` only reaches the player's totals once the bonuses are worked out again.
    creature.update_word |= Update::bonuses;
    window_word |= Window::equipment | Window::character;
    android_experience_from_equipment(creature);
    return true;
}
