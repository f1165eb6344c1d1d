/*
 * Takes off worn equipment or drops an item, and settles the hands afterwards. Taking off first
 * has to get past a curse; dropping refuses cursed equipment but lets cursed pack items go. Once a
 * slot has been emptied, the grip is settled, so that a remaining weapon moves to the first hand
 * or another held object to the second. This must follow the removal, because it judges the hands
 * as they then are. Energy is set only once the action goes ahead, or when a berserker fails to
 * tear the object loose.
 */
#include <optional>
#include <string>

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "creature/action.h"
#include "creature/experience.h"
#include "creature/hands.h"
#include "game/command/grip.h"
#include "game/command/wield.h"
#include "model/flag_words.h"
#include "model/player_turn.h"
#include "object/describe/describe_object.h"
#include "object/item_count.h"
#include "object/pack.h"
#include "object/prompt/item_prompt.h"

namespace {

constexpr int taking_off_energy = 50;

/// False while the curse holds; the energy is then spent or not as the curse's kind says.
bool break_free_of_curse(creature_record& player, object_record& worn) {
    if (!worn.is_cursed()) return true;
    // A divine curse is settled by rank alone, so not even a berserker can force it.
    if (worn.cursed.has(DIVINE_CURSE)) {
        // An equal rank is not enough: against xtra1 of 3 the player needs a rank of 4.
        if (worn.xtra1 >= player.divine_rank) {
            show_message("なんてこった！あなたは神域の力に呪われている！");
            return false;
        }
        show_message("あなたの神域の力は呪いを凌駕している。あなたは平然と呪いの装備を外した。");
        worn.cursed.clear();
        return true;
    }
    // Only berserkers may try force; others are refused at no cost in energy.
    if (player.class_index != Class::berserker) {
        show_message("ふーむ、どうやら呪われているようだ。");
        return false;
    }
    const bool broken = (worn.cursed.has(HEAVY_CURSE) && one_in(7)) || one_in(4);
    if (!broken) {
        show_message("装備を外せなかった。");
        // A failed try takes the same energy as taking the object off.
        command_energy = taking_off_energy;
        return false;
    }
    show_message("呪われた装備を力づくで剥がした！");
    // With the curse gone, what is known about the object, its feeling and the player's bonuses
    // all change, so each is refreshed along with it.
    worn.ident |= Ident::sensed;
    window_word |= Window::equipment;
    worn.cursed.clear();
    worn.feeling = Feeling::none;
    player.update_word |= Update::bonuses;
    show_message("呪いを打ち破った。");
    return true;
}

/// Moves the object of one hand slot into the other, emptied one, leaving the number of worn objects alone.
void shift_hand(creature_record& creature, int from, int to) {
    // The object is copied first and its old slot emptied after, so it is never lost in between.
    // The target slot must be empty, or its object would be overwritten.
    creature.inventory[to] = creature.inventory[from];
    creature.carried_weight += creature.inventory[to].total_weight();
    change_pack_item_count(-creature.inventory[from].number, creature, from);
    remove_empty_pack_item(from, creature);
    // Makes up for the removal of the emptied slot, since the object is still worn.
    ++creature.equip_count;
    creature.update_word |= Update::bonuses | Update::light_radius | Update::mana;
    window_word |= Window::equipment | Window::spells;
}

void announce_two_handed_grip(const creature_record& creature, const object_record& weapon, const std::string& name) {
    if (is_heavy_weapon(weapon) && can_grip_with_both_hands(creature))
        show_message_formatted("%sを両手で構えた。", name);
}

} // namespace

// Takes the slot that has just been emptied; one that is not a hand does nothing. A weapon left in
// the second hand moves to the first, while a weapon already in the first stays there and may be
// gripped with both hands. Something other than a weapon left in the first hand moves to the
// second.
void settle_weapon_grip(creature_record& creature, int emptied) {
    if (emptied == slot::first_hand) {
        if (!is_melee_weapon_in_slot(creature, slot::second_hand)) return;
        const object_record& weapon = creature.inventory[slot::second_hand];
        const std::string name = describe_object(creature, weapon);
        // A cursed weapon cannot change hands, but it may still be gripped with both.
        if (weapon.is_cursed()) {
            announce_two_handed_grip(creature, weapon, name);
            return;
        }
        shift_hand(creature, slot::second_hand, slot::first_hand);
        // Read afresh from the first hand, because the earlier reference names the slot that was
        // just emptied. The name was made before the move and still holds.
        const object_record& moved = creature.inventory[slot::first_hand];
        if (is_heavy_weapon(moved) && can_grip_with_both_hands(creature)) {
            show_message_formatted("%sを両手で構えた。", name);
        } else {
            show_message_formatted("%sを%sで構えた。", name, hand_name(creature, slot::first_hand));
        }
    } else if (emptied == slot::second_hand) {
        const object_record& held = creature.inventory[slot::first_hand];
        if (!held.exists()) return;
        const std::string name = describe_object(creature, held);
        if (is_melee_weapon_tval(held.tval)) {
            // No move is needed here, so a curse on the weapon makes no difference.
            announce_two_handed_grip(creature, held, name);
        } else if (!held.is_cursed()) {
            shift_hand(creature, slot::first_hand, slot::second_hand);
            show_message_formatted("%sを持ち替えた。", name);
        }
    }
}

void take_off_command() {
    creature_record& player = player_creature;
    end_action_in_form(player);
    const std::optional<ItemRef> chosen = prompt_select_item(player, {.question = "どれを装備からはずしますか? ",
                                                                      .none_message = "はずせる装備がない。",
                                                                      .sources = ItemSource::equipment,
                                                                      .include_all_hands = true});
    if (!chosen) return;
    // The slot number is kept because it is still needed after the slot has been emptied.
    const int which = chosen->slot();
    if (!break_free_of_curse(player, player.inventory[which])) return;

    command_energy = taking_off_energy;
    // The whole stack in the slot comes off, and only then can the grip be settled.
    take_off_item(player.inventory[which].number, which);
    settle_weapon_grip(player, which);
    android_experience_from_equipment(player);
    redraw_word |= Redraw::equipment;
}

void drop_command() {
    creature_record& player = player_creature;
    end_action_in_form(player);
    const std::optional<ItemRef> chosen =
        prompt_select_item(player, {.question = "どのアイテムを落としますか? ",
                                    .none_message = "落とせるアイテムを持っていない。",
                                    .sources = equipment_or_pack,
                                    .include_all_hands = true});
    if (!chosen) return;
    const int which = chosen->slot();
    // A reference into the slot, to be read only before the drop changes it.
    const object_record& object = player.inventory[which];
    // A curse holds only what is worn; cursed objects in the pack can be dropped.
    if (slot::is_equipment(which) && object.is_cursed()) {
        show_message("ふーむ、どうやら呪われているようだ。");
        return;
    }
    const int amount = object.number > 1 ? ask_for_quantity(object.number) : 1;
    // An amount below 1 ends the command before any energy is set.
    if (amount < 1) return;

    command_energy = taking_off_energy;
    drop_pack_item(which, amount);
    // Dropping from the pack leaves the hands and the worn equipment as they were.
    if (slot::is_equipment(which)) {
        settle_weapon_grip(player, which);
        android_experience_from_equipment(player);
    }
    redraw_word |= Redraw::equipment;
}
