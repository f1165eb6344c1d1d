#pragma once

#include "model/item_ref.h"
#include "model/object.h"

/// Whether the object fits in a free pack slot or wholly onto a stack.
bool pack_has_room_for(const creature_record& creature, const object_record& object);

/// Puts a copy into the pack, merged or at its sorted place. Gives the slot, or `slot::none` when the pack is full.
int carry_into_pack(creature_record& creature, const object_record& object);

/// Takes up to `amount` of the player's worn item off into the pack. Gives the pack slot, or `slot::none`.
int take_off_item(int amount, int slot);

/// Drops up to `amount` of an item of the player's pack or equipment.
void drop_pack_item(int slot, int amount);

/// Whether `object`, of known value `value`, is sorted before the existing `entry`, by the player's realms.
bool pack_order_before(const object_record& entry, const object_record& object, int value);

void combine_pack_items(creature_record& creature);
void reorder_pack_items(creature_record& creature);
