/*
 * Carries out one creature's melee attack on a grid. attack_grid_in_melee picks the target, lets a
 * row of checks refuse the attack, trains skills, then has deal_blows strike and falls back on a
 * body attack when no hand blow connected. Blows can kill or move either side, so after them the
 * creatures are reached through handles and their positions are compared again.
 */
#include "game/melee/melee.h"

#include "core/prompt.h"
#include "core/random.h"
#include "creature/action.h"
#include "creature/hands.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "game/melee/attack_round.h"
#include "game/melee/body_attacks.h"
#include "game/melee/combatants.h"
#include "game/melee/training.h"
#include "model/artifact_id.h"
#include "model/player_turn.h"
#include "monster/melee/melee.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"
#include "object/describe/describe_object.h"
#include "world/current_dungeon.h"
#include "world/disturb.h"

namespace {

/// A blow at a rider falls on the mount half of the time.
creature_record* choose_target(Pos pos) {
    // A monster sharing the player's grid is the mount. With no monster there the player is the
    // target; on other grids the result may be null.
    creature_record* monster = monster_at(pos);
    if (pos != player_creature.pos()) return monster;
    return monster != nullptr && !one_in(2) ? monster : &player_creature;
}

// The first hand wins if both hold the artifact; null means that neither does.
const object_record* artifact_in_hand(const creature_record& creature, int artifact) {
    for (const int which : {slot::first_hand, slot::second_hand}) {
        if (creature.inventory[which].name1 == artifact) return &creature.inventory[which];
    }
    return nullptr;
}

bool is_clear_headed(const creature_record& creature) {
    return creature.timed_stun == 0 && creature.timed_confused == 0 && creature.timed_hallucinating == 0;
}

// True for a creature without hands and head whose species has a real first blow. deal_blows tests
// this before any hand, so such a creature never uses the hand rounds.
bool uses_natural_blows(const creature_record& creature) {
    return !creature_has_trait(Trait::has_hands_and_head, creature) &&
           species_info[creature.species].blows[0].method != BlowMethod::none;
}

bool can_strike(const creature_record& attacker) {
    if (attacker.hand_fights[0] || attacker.hand_fights[1] || uses_natural_blows(attacker)) return true;
    if (is_player_creature(attacker)) {
        // Only the player is told. The reason about full hands is put in front when the mask of
        // empty hands has no bit set.
        show_message_formatted("%s攻撃できない。", empty_hands_mask(attacker, false).none() ? "両手がふさがって" : "");
    }
    return false;
}

bool spares_female(const Combatants& fight) {
    // An attacker who is stunned, confused or hallucinating, or who cannot see the target, is not
    // held back by the sword.
    if (!has_female_bit(fight.target->sex) || !is_visible_target(*fight.target) || !is_clear_headed(*fight.attacker))
        return false;
    if (artifact_in_hand(*fight.attacker, artifact_id::arrow_cutting_sword) == nullptr) return false;
    fight.tell("「この刃は、女に向けるためのものではない。」");
    return true;
}

// The ban holds for monsters too, but only the player gets a message.
bool is_forbidden_here(const Combatants& fight) {
    if (!dungeon_has(DungeonFlag::no_melee)) return false;
    if (fight.attacker.is_player()) show_message("なぜか攻撃することができない。");
    return true;
}

bool spares_friend(const Combatants& fight) {
    const creature_record& attacker = *fight.attacker;
    if (fight.target->is_hostile() || !fight.target->is_visible) return false;
    if (!is_clear_headed(attacker) || attacker.timed_berserk != 0) return false;

    // Tested before the question, so the sword strikes a visible friend without asking the player.
    if (const object_record* sword = artifact_in_hand(attacker, artifact_id::treacherous_sword)) {
        fight.tell("%sは強欲に%sを攻撃した！", short_object_name(*sword), fight.target_name);
        return false;
    }
    // Reached only by a clear-headed attacker facing a visible, non-hostile target. Monsters and
    // Berserkers go ahead unasked.
    if (!fight.attacker.is_player() || attacker.class_index == Class::berserker || ask_yes_no("本当に攻撃しますか？"))
        return false;
    show_message_formatted("%sを攻撃するのを止めた。", fight.target_name);
    return true;
}

bool loses_nerve(const Combatants& fight) {
    if (fight.attacker->timed_afraid == 0) return false;
    if (is_visible_target(*fight.target)) {
        show_message_formatted("%sは怯えていて%sを攻撃できない！", fight.attacker_name, fight.target_name);
    } else if (fight.attacker.is_player()) {
        show_message("そっちには何か恐いものがいる！");
    }
    // Fear stops the blow but still ends the target's paralysis, seen or unseen.
    set_timed_paralyzed(*fight.target, 0);
    return true;
}

/// True when a blow of a hand connected; natural blows never say.
bool deal_blows(creature_record& attacker, creature_record& target, MeleeTechnique technique) {
    // The false result lets the caller go on to the body attack whenever both sides are still in
    // place.
    if (uses_natural_blows(attacker)) {
        creature_melee_player(attacker, target);
        return false;
    }
    // Such a creature gets a single round, with hand 0.
    if (!creature_has_trait(Trait::has_hands_and_head, attacker))
        return melee_attack_round(attacker, target, 0, technique);

    // The attacker may be gone after a round, so the loop asks the handle before it reads the
    // reference again. The second hand strikes only if the first did not connect.
    const CreatureHandle striker(&attacker);
    for (int hand = 0; hand < fighting_hand_count && striker.is_alive(); ++hand) {
        if (attacker.hand_fights[hand] && melee_attack_round(attacker, target, hand, technique)) return true;
    }
    return false;
}

bool stands_at(CreatureHandle creature, Pos pos) {
    // Life is tested first because the handle may only be followed for a living creature.
    return creature.is_alive() && creature->pos() == pos && !creature->leaving_floor;
}

} // namespace

MeleeOutcome attack_grid_in_melee(creature_record& attacker, Pos pos, MeleeTechnique technique) {
    const bool by_player = is_player_creature(attacker);
    // Set before the checks, and none of the early returns below takes it back.
    if (by_player) command_energy = normal_action_energy;

    creature_record* const chosen = choose_target(pos);
    if (chosen == nullptr || chosen == &attacker) return {};
    creature_record& target = *chosen;
    if (by_player || is_player_creature(target) || is_player_mount(target)) disturb_player(player_creature, false);

    if (!can_strike(attacker)) return {};
    if (by_player) track_attacked_monster(target);

    const Combatants fight(attacker, target);
    // The order matters: the first check that refuses stops the rest, so the player is not asked
    // about a friend where fighting is forbidden, and fear comes last.
    if (spares_female(fight) || is_forbidden_here(fight) || spares_friend(fight) || loses_nerve(fight)) return {};

    // Skills are trained once for each attack that was not refused, before it is known whether it
    // hits.
    if (attacker.hand_fights[0] && attacker.hand_fights[1]) train_two_weapons(attacker, target);
    if (attacker.is_riding()) train_mounted_melee(attacker, target);
    // Read before the blows, after which the target may have left this cell.
    if (by_player) last_melee_target = cell_at(pos).monster_index;

    const Pos origin = attacker.pos();
    bool connected = deal_blows(attacker, target, technique);
    // The body attack needs both sides alive, on their old grids and not leaving the floor.
    if (!connected && stands_at(fight.attacker, origin) && stands_at(fight.target, pos))
        connected = attack_with_body(attacker, target);

    // A drawing strike that misses keeps the quick-draw form; every other attack that gets this
    // far ends it. The handle is tested first because the attacker may have died.
    if (fight.attacker && (connected || technique != MeleeTechnique::drawing_strike))
        end_action_in_form(attacker, DefenceBit::form_quick_draw);
    return {.attacked = true, .connected = connected};
}

bool melee_attack_grid(creature_record& attacker, Pos pos, MeleeTechnique technique) {
    return attack_grid_in_melee(attacker, pos, technique).connected;
}
