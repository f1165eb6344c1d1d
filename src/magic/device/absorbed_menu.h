#pragma once

struct creature_record;

/// The failure chance of an absorbed power, in percent.
int absorbed_power_fail_chance(const creature_record& creature, int entry);

/// Lets the player pick an absorbed power, or with `browse` read about them. Gives the store entry, or -1.
int choose_absorbed_device_spell(bool browse);
