/*
 * Puts starting objects into a creature's pack and, on request, moves them from there into free
 * equipment slots. A given object is identified first, then carried, then put through the pickup
 * rules, and only then may the pack be searched for things to wear. Wearing takes one piece at a
 * time from a pack stack or a floor pile and never replaces something already worn.
 */
#include "creature/birth/starting_items.h"

#include "creature/hands.h"
#include "model/item_ref.h"
#include "object/equipment_slots.h"
#include "object/item_count.h"
#include "object/knowledge.h"
#include "object/object_list.h"
#include "object/pack.h"
#include "object/pickup/auto_pickup.h"

namespace {

void equip_from_pack(creature_record& creature, bool second_weapon) {
    // Walking down from the last slot leaves the slots still to be visited in place if an emptied
    // one is closed up.
    for (int pack_slot = slot::pack_size - 1; pack_slot >= 0; --pack_slot) {
        const bool weapon = is_weapon_tval(creature.inventory[pack_slot].tval);
        // The count is taken afresh for each weapon, because an earlier step of this loop may have
        // wielded one.
        if (weapon && !second_weapon && count_wielded_weapons(creature) > 0) continue;
        equip_from_pack_slot(creature, pack_slot);
    }
}

/// One of a stack on the floor, taken out of its pile.
object_record carried_copy(const object_record& source) {
    object_record carried = source.with_number(1);
    // Position, holder and pile link belong to the floor; left in place, they would tie the worn
    // object to its old pile.
    carried.set_pos({});
    carried.holder = 0;
    carried.next_object = 0;
    carried.marks = ObjectMark::carried;
    return carried;
}

/// A negative slot is the index of an object on the floor.
void take_one(creature_record& creature, int pack_slot) {
    if (pack_slot < 0) {
        change_floor_item_count(-pack_slot, -1);
        remove_empty_floor_item(-pack_slot);
    } else {
        change_pack_item_count(-1, creature, pack_slot);
        remove_empty_pack_item(pack_slot, creature);
    }
}

} // namespace

void give_starting_item(object_record object, creature_record& creature, Flags<GiveMode> mode) {
    // This must happen before the object is carried, so that the pack receives it already
    // identified. Other creatures get it unchanged.
    if (is_player_creature(creature)) {
        make_kind_aware(object);
        object.ident.clear(Ident::sensed | Ident::empty);
        object.ident |= Ident::known;
        object.feeling = Feeling::none;
    }

    const int pack_slot = carry_into_pack(creature, object);
    if (pack_slot != slot::none)
        apply_pickup_rules_to_item(creature, ItemRef::in_inventory(creature, pack_slot), false);

    const bool second_weapon = mode.has(GiveMode::second_weapon);
    // The whole pack is searched, not just the new object, so earlier gifts may be put on now too.
    if (mode.has(GiveMode::equip)) equip_from_pack(creature, second_weapon);
}

int equip_from_pack_slot(creature_record& creature, int pack_slot) {
    // Index 0 counts as a pack slot, so floor object 0 cannot be named this way; -12 means
    // object_list[12].
    const bool from_floor = pack_slot < 0;
    if (from_floor && -pack_slot >= std::ssize(object_list)) return slot::none;
    const object_record& source = from_floor ? object_list[-pack_slot] : creature.inventory[pack_slot];
    if (!source.exists()) return slot::none;
    const int worn_slot = equip_slot_for_object(creature, source);
    if (worn_slot == slot::none || creature.inventory[worn_slot].exists()) return slot::none;

    // The copy must come before take_one, which may empty the object that source refers to. From a
    // stack of three, one is worn and two remain.
    const object_record worn = from_floor ? carried_copy(source) : source.with_number(1);
    take_one(creature, pack_slot);

    creature.inventory[worn_slot] = worn;
    creature.carried_weight += worn.wgt;
    ++creature.equip_count;
    return worn_slot;
}
