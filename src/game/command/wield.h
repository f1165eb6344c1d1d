#pragma once

struct creature_record;
struct object_record;

void wield_command();
void take_off_command();
void drop_command();

/// Rearranges the hands after the hand slot `slot` was emptied.
void settle_weapon_grip(creature_record& creature, int slot);

// The item filters of the wield command.
bool can_wield_object(creature_record& creature, const object_record& object);
bool is_hand_held_item(creature_record& creature, const object_record& object);
bool is_melee_weapon_item(creature_record& creature, const object_record& object);
