/*
 * Moves items in and out of the pack while keeping carried_weight, pack_count and the sorted order
 * in step. carry_into_pack tries a full merge first, and otherwise stores a copy in a free slot
 * and rotates it into place. Taking off worn items goes through it, and dropping them goes through
 * taking them off. The combine and reorder passes tidy the whole pack afterwards. Slot numbers can
 * change with any of these, so callers should use the slot that is returned.
 */
#include "object/pack.h"

#include <algorithm>

#include "core/message.h"
#include "model/creature.h"
#include "object/describe/describe_object.h"
#include "object/drop.h"
#include "object/equipment_slots.h"
#include "object/item_count.h"
#include "object/stacking.h"
#include "object/value.h"

namespace {

int slot_that_absorbs(const creature_record& creature, const object_record& object) {
    for (int at = 0; at < slot::pack_size; ++at)
        if (objects_merge_fully(creature.inventory[at], object)) return at;
    return slot::none;
}

int first_free_slot(const creature_record& creature) {
    for (int at = 0; at <= slot::overflow; ++at)
        if (!creature.inventory[at].exists()) return at;
    return slot::none;
}

/// Moves the item in a pack slot forward to its sorted place, and gives that place.
int sort_forward(creature_record& creature, int from) {
    const object_record& object = creature.inventory[from];
    const int value = object_known_value(object);
    // An empty entry counts as one to go before, so an item also moves forward into a gap.
    int place = 0;
    while (place < from && !pack_order_before(creature.inventory[place], object, value)) ++place;

    const auto pack = creature.inventory.begin();
    // The items passed over shift back by one: moving slot 4 to place 1 sends 1, 2 and 3 to 2, 3
    // and 4. When place equals from, nothing changes.
    std::rotate(pack + place, pack + from, pack + from + 1);
    return place;
}

/// Moves what fits onto a stack in the pack. The items then weigh what that stack's do, which may differ by size.
void add_to_carried_stack(creature_record& creature, object_record& from, object_record& stack) {
    creature.carried_weight -= stack.total_weight();
    transfer_to_stack(from, stack);
    creature.carried_weight += stack.total_weight();
    window_word |= Window::inventory;
}

object_record* earlier_stack_with_room(creature_record& creature, int from) {
    for (int at = 0; at < from; ++at) {
        object_record& stack = creature.inventory[at];
        // The result of objects_can_stack serves as the largest size the two may form together;
        // one that is not above the present count means no room.
        if (stack.number < objects_can_stack(stack, creature.inventory[from])) return &stack;
    }
    return nullptr;
}

/// One scan from the back of the pack; true when it moved any item.
bool combine_once(creature_record& creature) {
    bool changed = false;
    for (int from = slot::overflow; from >= 1; --from) {
        object_record& object = creature.inventory[from];
        object_record* stack = earlier_stack_with_room(creature, from);
        if (stack == nullptr) continue;

        // add_to_carried_stack accounts for the receiving stack alone, so the giving one is
        // weighed here before and after. What a partial merge leaves behind is added back.
        creature.carried_weight -= object.total_weight();
        add_to_carried_stack(creature, object, *stack);
        creature.carried_weight += object.total_weight();
        remove_empty_pack_item(from, creature);
        changed = true;
    }
    return changed;
}

} // namespace

// The overflow slot is not counted as room here, though carry_into_pack will use it. Carrying can
// therefore succeed after this has said no.
bool pack_has_room_for(const creature_record& creature, const object_record& object) {
    return creature.pack_count < slot::pack_size || slot_that_absorbs(creature, object) != slot::none;
}

int carry_into_pack(creature_record& creature, const object_record& object) {
    if (!object.exists()) return slot::none;

    // Merging takes items out of its source, so it works on a copy and leaves the caller's object
    // alone.
    object_record carried = object;
    if (const int stack_slot = slot_that_absorbs(creature, carried); stack_slot != slot::none) {
        // The slot was chosen because the whole object fits, so nothing remains to be stored and
        // pack_count stays as it is.
        add_to_carried_stack(creature, carried, creature.inventory[stack_slot]);
        creature.update_word |= Update::bonuses;
        return stack_slot;
    }

    const int free_slot = first_free_slot(creature);
    if (free_slot == slot::none) return slot::none;

    // Position, holder and link tie a record to a pile in the object list; a pack item is in none.
    // Marks such as a refused pickup are dropped too.
    carried.set_pos({});
    carried.holder = 0;
    carried.next_object = 0;
    carried.marks = ObjectMark::carried;
    creature.inventory[free_slot] = carried;

    ++creature.pack_count;
    creature.carried_weight += carried.total_weight();
    creature.notice_word |= Notice::combine | Notice::reorder;
    creature.update_word |= Update::bonuses;
    window_word |= Window::inventory;
    // An item in the overflow slot stays there unsorted. Otherwise the slot after sorting is
    // given, not the one first filled.
    return free_slot == slot::overflow ? free_slot : sort_forward(creature, free_slot);
}

int take_off_item(int amount, int slot) {
    creature_record& player = player_creature;
    const ItemRef worn = ItemRef::in_inventory(player, slot);
    amount = std::min<int>(amount, worn->number);
    if (amount < 1) return slot::none;

    // The copy and its name are made before the removal, which may leave nothing in the worn slot
    // to describe.
    const object_record taken = worn->with_number(amount);
    const std::string name = describe_object(taken);
    remove_item(worn, amount);

    const int pack_slot = carry_into_pack(player, taken);
    if (pack_slot == slot::none) {
        // Even the overflow slot is taken.
        drop_object_near(taken, 0, player.pos());
        return slot::none;
    }
    show_message_formatted("%s(%c)%s。", name, slot_letter(pack_slot, player),
                           slot == slot::light ? "を光源からはずした" : "を装備からはずした");
    return pack_slot;
}

void drop_pack_item(int slot, int amount) {
    creature_record& player = player_creature;
    amount = std::min<int>(amount, player.inventory[slot].number);
    if (amount < 1) return;
    // From here on slot names the place in the pack. When the pack had no room, take_off_item has
    // already dropped the item and gives slot::none, so there is nothing left to do.
    if (slot::is_equipment(slot)) slot = take_off_item(amount, slot);
    if (slot == slot::none) return;

    const object_record dropped = split_off_items(player.inventory[slot], amount);
    show_message_formatted("%s(%c)を落とした。", describe_object(dropped), slot_letter(slot, player));
    drop_object_near(dropped, 0, player.pos());
    use_up_item(ItemRef::in_inventory(player, slot), amount);
}

void combine_pack_items(creature_record& creature) {
    const int entries_before = creature.pack_count;
    while (combine_once(creature)) {
    }
    // Shifting items between stacks without freeing a slot changes no entry count and passes
    // without a message.
    if (creature.pack_count != entries_before) show_message("ザックの中のアイテムをまとめ直した。");
}

void reorder_pack_items(creature_record& creature) {
    bool moved = false;
    // An insertion sort: the items in front of at are already in order, and sort_forward puts this
    // one among them. It counts as moved only if its place differs from where it stood.
    for (int at = 0; at < slot::pack_size; ++at)
        if (creature.inventory[at].exists() && sort_forward(creature, at) != at) moved = true;
    if (!moved) return;

    window_word |= Window::inventory;
    show_message("ザックの中のアイテムを並べ直した。");
}
