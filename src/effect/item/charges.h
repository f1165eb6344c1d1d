#pragma once

struct creature_record;
struct object_record;

bool item_is_rechargeable(const object_record& object);

// Both are true when an item was chosen.
bool recharge_device(creature_record& creature, int power);
bool absorb_item_magic(int power);

void replenish_light_fuel(creature_record& creature);
