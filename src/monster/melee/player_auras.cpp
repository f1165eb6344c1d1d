/*
 * Lets the player's auras hurt a monster that has touched the player. answer_touch_with_auras
 * tries the elemental auras, then mirror, force and shadows, and sends their damage through
 * strike. Any of them may kill the attacker, so life is tested again before the next one. The
 * target of the fight must be the player, whose fields and equipment decide which auras are
 * active.
 */
#include "monster/melee/player_auras.h"

#include "core/random.h"
#include "creature/damage.h"
#include "creature/traits.h"
#include "effect/projection/projection.h"
#include "effect/teleport/teleport.h"
#include "game/melee/combatants.h"
#include "monster/death/death.h"
#include "world/grid_terrain.h"

namespace {

struct AuraWords {
    const char* message;
    const char* death_note;
};

struct ElementalAura {
    // A pointer to the flag in creature_record that turns this aura on, so one loop can serve the
    // three elements.
    bool creature_record::*active;
    Trait proof;
    AuraWords words;
};

constexpr ElementalAura elemental_auras[] = {
    {&creature_record::fire_aura, Trait::proof_fire_brand, {"%^sは突然熱くなった！", "は灰の山になった。"}},
    {&creature_record::electric_aura, Trait::proof_elec_brand, {"%^sは電撃をくらった！", "は燃え殻の山になった。"}},
    {&creature_record::cold_aura, Trait::proof_cold_brand, {"%^sは冷気をくらった！", "は凍りついた。"}},
};

/// What each cursed piece of armour adds to the shadow aura.
constexpr std::pair<int, effect_type> cursed_armour_effects[] = {{slot::first_head, GF_OLD_CONF},
                                                                 {slot::second_hand, GF_OLD_SLEEP},
                                                                 {slot::first_arms, GF_TURN_ALL},
                                                                 {slot::legs, GF_OLD_SLOW}};

bool both_live(const Combatants& fight) {
    return fight.attacker.is_alive() && fight.target.is_alive();
}

// Dereferences the attacker at once, so the caller must have checked that it still lives.
void strike(const Combatants& fight, AuraWords words, int damage) {
    damage = adjust_damage_for_barrier(*fight.attacker, damage, false);
    show_message_formatted(words.message, fight.attacker_name);
    damage_creature(fight.target.get(), *fight.attacker, DamageKind::combat, damage, {}, words.death_note);
}

void strike_with_mirror_shards(const Combatants& fight) {
    if (!creature_has_trait(Trait::resists_shards, *fight.attacker)) {
        strike(fight, {"%^sは鏡の破片をくらった！", "はズタズタになった。"}, roll_dice(2, 6));
    }
    // Stands outside the resistance test: standing on a mirror carries the player off even when
    // the shards did no harm. The distance check in the melee loop can then end the attack.
    if (grid_is_mirror(cell_at(fight.target->pos()))) teleport_player_by_distance(*fight.target, 10);
}

// Uses the average roll of the main weapon. A 3d5 weapon gives 3 * 6 / 2 = 9, and with 10 from the
// hand and 5 from the weapon 24, or 48 when the body armour is cursed. Bare hands give 1 or 2, and
// a negative sum counts as 0.
int shadow_damage(const creature_record& player) {
    const object_record& weapon = player.inventory[slot::first_hand];
    int damage = 1;
    if (weapon.exists()) {
        damage = (weapon.dd + player.blow_dice_bonus[0]) * (weapon.ds + player.blow_sides_bonus[0] + 1) / 2 +
                 player.hand_to_dam[0] + weapon.todam;
    }
    return std::max(damage, 0) * (player.inventory[slot::body].is_cursed() ? 2 : 1);
}

void strike_with_shadows(const Combatants& fight) {
    // Resistance to darkness stops the follow-up effects as well as the damage.
    if (creature_has_trait(Trait::resists_darkness, *fight.attacker)) return;
    creature_record& player = *fight.target;
    strike(fight, {"影のオーラが%^sに反撃した！", "は倒れた。"}, shadow_damage(player));

    for (const auto& [which, effect] : cursed_armour_effects) {
        const object_record& piece = player.inventory[which];
        // A hand slot can hold a weapon instead of armour, so the kind of object is tested too.
        // Life is tested per piece because the strike above or an earlier projection may have been
        // fatal.
        if (!both_live(fight) || !piece.is_cursed() || !is_armour_tval(piece.tval)) continue;
        launch_projection(&player, 0, fight.attacker->pos(), player.level * 2, effect,
                          PROJ_AFFECT_ALL | PROJ_STOP_AT_CREATURE);
    }
}

} // namespace

void answer_touch_with_auras(const Combatants& fight) {
    const creature_record& player = *fight.target;
    for (const ElementalAura& aura : elemental_auras) {
        // The proof trait spares the monster both message and damage. Otherwise the aura deals
        // 2d6, from 2 to 12, before barriers.
        if (player.*aura.active && both_live(fight) && !creature_has_trait(aura.proof, *fight.attacker))
            strike(fight, aura.words, roll_dice(2, 6));
    }
    if (player.timed_mirror_aura != 0 && both_live(fight)) strike_with_mirror_shards(fight);
    if (player.timed_force_aura != 0 && both_live(fight) && !fight.attacker->immune_all) {
        strike(fight, {"%^sが鋭い闘気のオーラで傷ついた！", "は倒れた。"}, roll_dice(2, 6));
    }
    if (player.chants(Hex::cloak_of_shadows) && both_live(fight)) strike_with_shadows(fight);
}
