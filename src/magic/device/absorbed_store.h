#pragma once

#include "model/tval.h"

struct creature_record;

// The Magic-Eater's store of absorbed devices in the class work area: entry i counts the devices of one kind that
// were absorbed, and holds their charges (staffs and wands, in 16.16 fixed point) or the recharge time still
// pending (rods, in sixteenths of a turn).

/// The device class and subtype of an entry.
Tval absorbed_entry_tval(int entry);
int absorbed_entry_sval(int entry);
/// The row of `k_info`; 0 when the content has no such kind.
int absorbed_entry_kind(int entry);

/// The level that the failure chance is figured from.
int absorbed_power_level(int entry);

/// Whole charges left in a staff or wand entry.
int absorbed_charges(const creature_record& creature, int entry);
/// Rods of a rod entry that are still charging.
int absorbed_rods_charging(const creature_record& creature, int entry);
/// A staff or wand with a whole charge, or a rod within its charging limit.
bool absorbed_entry_usable(const creature_record& creature, int entry);

/// What a potion of restore mana gives back: charges to staffs and wands, time to rods.
void refill_absorbed_devices(creature_record& creature);
