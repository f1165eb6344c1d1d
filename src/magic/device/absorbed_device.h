#pragma once

/// The Magic-Eater's powers: one entry of the class work area for each staff, wand and rod, in that order.
inline constexpr int absorbed_kinds_per_device = 36;
inline constexpr int first_absorbed_wand = absorbed_kinds_per_device;
inline constexpr int first_absorbed_rod = 2 * absorbed_kinds_per_device;
inline constexpr int absorbed_entry_count = 3 * absorbed_kinds_per_device;

/// One charge of an absorbed staff or wand.
inline constexpr int absorbed_charge_unit = 0x10000;
/// An absorbed rod's recharge time is kept in sixteenths.
inline constexpr int absorbed_rod_time_unit = 16;

void command_use_absorbed_device(bool browse);

/// Takes the power of a chosen staff, wand or rod; true when one was absorbed.
bool absorb_device_magic();
