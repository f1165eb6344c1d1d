#pragma once

#include "model/item_ref.h"
#include "model/object.h"

/// Takes `amount` items from the stack, tells what remains and removes the stack when it is empty.
/// `item` is stale afterwards. Charges stay: for wands and rods call `reduce_device_charges` first.
void use_up_item(ItemRef item, int amount = 1);

/// The same, without the message.
void remove_item(ItemRef item, int amount = 1);

// The single steps, for an item anywhere.

/// Adds to the count, within 0 to 255. An emptied stack stays until `remove_empty_item`.
void change_item_count(ItemRef item, int amount);
void describe_item_count(ItemRef item);
void remove_empty_item(ItemRef item);

/// Tells the charges left in a known staff or wand.
void describe_item_charges(ItemRef item);

// The same steps for a slot of an inventory, and for an index of the object list.

void change_pack_item_count(int amount, creature_record& creature, int slot);
void describe_pack_item_count(int slot, creature_record& creature);
void remove_empty_pack_item(int slot, creature_record& creature);
/// The charges of a staff or wand in the player's pack.
void describe_pack_item_charges(int slot);

void change_floor_item_count(int index, int amount);
void describe_floor_item_count(int index);
void remove_empty_floor_item(int index);
void describe_floor_item_charges(int index);
