#pragma once

#include "model/item_ref.h"
#include "model/object.h"
#include "model/pos.h"

/// A copy of the last object that was marked for destruction.
inline object_record last_auto_destroyed_object;

/// Inscribes the item as its rule says and, with `destroy`, lets the rules mark it for destruction.
void apply_pickup_rules_to_item(creature_record& creature, ItemRef item, bool destroy);

/// Applies the rules to every object of a grid that the creature has stepped onto.
void auto_pickup_from_floor(creature_record& creature, Pos pos);

/// Destroys the marked objects that the creature carries or stands on.
void run_delayed_auto_destroy(creature_record& creature);
