#pragma once

struct creature_record;

void wield_command();
void take_off_command();
void drop_command();

/// Rearranges the hands after the hand slot `slot` was emptied.
void settle_weapon_grip(creature_record& creature, int slot);
