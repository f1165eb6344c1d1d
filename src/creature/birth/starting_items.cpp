#include "creature/birth/starting_items.h"

#include "creature/hands.h"
#include "model/item_ref.h"
#include "object/equipment_slots.h"
#include "object/item_count.h"
#include "object/knowledge.h"
#include "object/pack.h"
#include "object/pickup/auto_pickup.h"

namespace {

void equip_from_pack(creature_record& creature, bool second_weapon) {
    for (int pack_slot = slot::pack_size - 1; pack_slot >= 0; --pack_slot) {
        const bool weapon = is_weapon_tval(creature.inventory[pack_slot].tval);
        if (weapon && !second_weapon && count_wielded_weapons(creature) > 0) continue;
        equip_from_pack_slot(creature, pack_slot);
    }
}

} // namespace

void give_starting_item(object_record object, creature_record& creature, Flags<GiveMode> mode) {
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
    if (mode.has(GiveMode::equip)) equip_from_pack(creature, second_weapon);
}

int equip_from_pack_slot(creature_record& creature, int pack_slot) {
    const object_record& source = creature.inventory[pack_slot];
    if (!source.exists()) return slot::none;
    const int worn_slot = equip_slot_for_object(creature, source);
    if (worn_slot == slot::none || creature.inventory[worn_slot].exists()) return slot::none;

    const object_record worn = source.with_number(1);
    change_pack_item_count(-1, creature, pack_slot);
    remove_empty_pack_item(pack_slot, creature);

    creature.inventory[worn_slot] = worn;
    creature.carried_weight += worn.wgt;
    ++creature.equip_count;
    return worn_slot;
}
