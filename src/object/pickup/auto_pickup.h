#pragma once

#include "model/item_ref.h"
#include "model/object.h"
#include "model/pos.h"
#include "object/pickup/auto_destroy.h"

/// Inscribes the item as its rule says and, with `destroy`, lets the rules mark it for destruction.
void apply_pickup_rules_to_item(creature_record& creature, ItemRef item, bool destroy);

/// Applies the rules to every object of a grid that the creature has stepped onto.
void auto_pickup_from_floor(creature_record& creature, Pos pos);
