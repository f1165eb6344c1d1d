#pragma once

#include <optional>

#include "model/item_ref.h"

/// Throws an item, which is asked for when none is given. With `returning` it is a wielded weapon that may come back.
/// False when the throw is cancelled or refused.
bool throw_object(creature_record& thrower, int multiplier, bool returning, std::optional<ItemRef> item = std::nullopt);

bool is_throwable_weapon(const creature_record& creature, const object_record& object);
