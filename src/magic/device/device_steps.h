#pragma once

#include "model/item_ref.h"
#include "model/object.h"

struct creature_record;

// Using one chosen device, after the command has picked it.

void use_staff_step(ItemRef item);
void use_wand_step(ItemRef item);
void use_rod_step(ItemRef item);
/// Activates a worn item.
void activate_item_step(ItemRef item);

/// Marks a staff or wand that was found empty, and has the pack combined and listed again.
void mark_device_empty(ItemRef item);

// What each command offers.

bool is_edible_item(creature_record& creature, const object_record& object);
bool is_drinkable_item(creature_record& creature, const object_record& object);
bool is_activatable_item(creature_record& creature, const object_record& object);
bool is_usable_item(creature_record& creature, const object_record& object);
