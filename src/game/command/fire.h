#pragma once

#include "model/item_ref.h"

/// Set when a shot was really fired.
inline bool missile_fired = false;

void fire_command();
void fire_missile(ItemRef ammunition, object_record& launcher);

/// Gives the damage multiplied by the ammunition's slays and brands.
int missile_slay_multiplier(const object_record& ammunition, int damage, const creature_record& target);

int missile_break_percent(const creature_record& creature, const object_record& object);
