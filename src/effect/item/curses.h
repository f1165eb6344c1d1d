#pragma once

struct creature_record;
struct object_record;

/// Takes every curse off an object, which the player then knows to be free of them.
void uncurse_object(object_record& object);

/// Returns the number of items freed.
int lift_curses_from_equipment(creature_record& creature, bool heavy_too);

/// The dark aura that ruins the body armour. False when none is worn.
bool curse_worn_armour(creature_record& creature);

/// The dark aura that ruins the player's weapon in a hand slot; `forced` overcomes artifacts. False for an empty slot.
bool curse_wielded_weapon(int slot, bool forced = false);
