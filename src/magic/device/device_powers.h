#pragma once

struct creature_record;

// The magic of staffs, wands and rods by subtype, for the player's devices and for the Magic-Eater's absorbed
// powers. Each gives whether the effect was noticed, so that an unaware kind may become aware.

/// Acts around the player. Clears `use_charge` when nothing was spent (an identify with nothing chosen).
/// `known` tells trap detection whether the kind is aware.
bool apply_staff_power(int sval, bool& use_charge, bool absorbed, bool known);

/// Toward a keypad direction, or the target for 5. The wand of wonder acts as a random other wand.
bool apply_wand_power(int sval, int direction, bool absorbed);

/// Direction 0 when none was asked. Clears `use_charge` when nothing was spent.
bool apply_rod_power(int sval, int direction, bool& use_charge, creature_record& creature);
