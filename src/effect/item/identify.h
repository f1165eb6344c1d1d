#pragma once

struct creature_record;
struct object_record;

/// Returns whether the object was identified already.
bool identify_object(creature_record& creature, object_record& object);

// Both are true when an item was chosen.
bool identify_chosen_item(creature_record& creature, bool gear_only = false);
bool fully_identify_chosen_item(creature_record& creature, bool gear_only = false);

void identify_entire_pack(creature_record& creature);
