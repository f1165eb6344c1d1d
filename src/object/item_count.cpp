/*
 * Changes, reports and clears item counts, with one set of functions for any item that passes the
 * work on to a floor or an inventory version. The steps are separate, and their order matters: the
 * count changes first, the message reads the object while it is still in place, and only then is
 * an empty stack removed. Inventory changes also keep the carried weight, the slot counts and the
 * pending updates in step, which floor changes do not need.
 */
#include "object/item_count.h"

#include <algorithm>
#include <limits>

#include "core/message.h"
#include "creature/hands.h"
#include "creature/timed_effects.h"
#include "model/creature.h"
#include "object/describe/describe_object.h"
#include "object/knowledge.h"
#include "object/object_list.h"

namespace {

// Limits the result to what the count field can hold: 3 items less 5 leaves 0, and 250 plus 10
// stops at 255.
int count_after(const object_record& object, int change) {
    return std::clamp(object.number + change, 0, int{std::numeric_limits<decltype(object.number)>::max()});
}

// An unidentified device must not give away its charges through these messages.
bool shows_charges(const object_record& object) {
    return is_one_of(object.tval, Tval::staff, Tval::wand) && is_object_known(object);
}

void tell_charges(const object_record& object, bool on_floor) {
    if (!shows_charges(object)) return;

    if (object.pval > 0) {
        show_message_formatted(on_floor ? "この床上のアイテムは、あと %d 回分の魔力が残っている。"
                                        : "あと %d 回分の魔力が残っている。",
                               object.pval);
    } else {
        show_message(on_floor ? "この床上のアイテムは、もう魔力が残っていない。" : "もう魔力が残っていない。");
    }
}

/// A temporary brand lies on the weapons, and ends with the last of them.
void end_brand_with_last_weapon(creature_record& creature, int emptied_slot) {
    // Only the hand slots matter. If the first hand is emptied while the second still holds a
    // melee weapon, the brand goes on.
    if (creature.timed_element_brand == 0 || !is_one_of(emptied_slot, slot::first_hand, slot::second_hand)) return;
    const int other_hand = emptied_slot == slot::first_hand ? slot::second_hand : slot::first_hand;
    if (!is_melee_weapon_in_slot(creature, other_hand)) set_timed_element_brand(creature, {}, 0);
}

} // namespace

void use_up_item(ItemRef item, int amount) {
    if (!item->exists()) return;
    change_item_count(item, -amount);
    // Must come before the removal: in the pack, the slot may hold the next item afterwards.
    describe_item_count(item);
    remove_empty_item(item);
}

void remove_item(ItemRef item, int amount) {
    change_item_count(item, -amount);
    remove_empty_item(item);
}

void change_item_count(ItemRef item, int amount) {
    if (item.is_on_floor()) {
        change_floor_item_count(item.floor_index(), amount);
    } else {
        change_pack_item_count(amount, item.owner(), item.slot());
    }
}

void describe_item_count(ItemRef item) {
    if (item.is_on_floor()) {
        describe_floor_item_count(item.floor_index());
    } else {
        describe_pack_item_count(item.slot(), item.owner());
    }
}

void remove_empty_item(ItemRef item) {
    if (item.is_on_floor()) {
        remove_empty_floor_item(item.floor_index());
    } else {
        remove_empty_pack_item(item.slot(), item.owner());
    }
}

void describe_item_charges(ItemRef item) {
    if (item.is_on_floor()) {
        describe_floor_item_charges(item.floor_index());
    } else {
        describe_pack_item_charges(item.slot());
    }
}

void change_pack_item_count(int amount, creature_record& creature, int slot) {
    object_record& object = creature.inventory[slot];
    // The change that really happens, after limiting. Taking 5 from a stack of 3 gives -3, so only
    // the weight of three items comes off below.
    const int change = count_after(object, amount) - object.number;
    if (change == 0) return;

    object.number += change;
    creature.carried_weight += change * object.wgt;
    creature.update_word |= Update::bonuses | Update::mana;
    creature.notice_word |= Notice::combine;
    window_word |= Window::inventory | Window::equipment;
    // The emptied stack still lies in its slot here, which is why the brand check looks only at
    // the other hand.
    if (object.number == 0) end_brand_with_last_weapon(creature, slot);
}

void describe_pack_item_count(int slot, creature_record& creature) {
    const object_record& object = creature.inventory[slot];
    show_message_formatted(object.number > 0 ? "まだ %sを持っている。" : "もう%sを持っていない。",
                           describe_object(creature, object));
}

void remove_empty_pack_item(int slot, creature_record& creature) {
    object_record& object = creature.inventory[slot];
    // Does nothing for a vacant slot or a stack with items left, so it may be called after any
    // change of count.
    if (!object.exists() || object.number != 0) return;

    // Worn items keep fixed slots, so the slot is simply cleared and nothing moves up.
    if (slot::is_equipment(slot)) {
        object = {};
        --creature.equip_count;
        creature.update_word |= Update::bonuses | Update::light_radius | Update::mana;
        window_word |= Window::equipment | Window::spells;
        return;
    }

    const auto pack = creature.inventory.begin();
    // Closes the gap by moving every later pack item, the overflow slot included, down by one;
    // slot numbers held for those items no longer fit. The overflow slot is then cleared, as the
    // shift leaves no proper item in it.
    std::shift_left(pack + slot, pack + slot::overflow + 1, 1);
    creature.inventory[slot::overflow] = {};
    --creature.pack_count;
    window_word |= Window::inventory | Window::spells;
}

void describe_pack_item_charges(int slot) {
    tell_charges(player_creature.inventory[slot], false);
}

void change_floor_item_count(int index, int amount) {
    object_record& object = object_list[index];
    // No carried weight or bonuses depend on a floor stack, so only the count changes.
    object.number = count_after(object, amount);
}

void describe_floor_item_count(int index) {
    const object_record& object = object_list[index];
    show_message_formatted(object.number > 0 ? "床上には、まだ %sがある。" : "床上には、もう%sはない。",
                           describe_object(object));
}

void remove_empty_floor_item(int index) {
    if (object_list[index].number == 0) free_object_slot(index);
}

void describe_floor_item_charges(int index) {
    tell_charges(object_list[index], true);
}
