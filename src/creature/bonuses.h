#pragma once

#include "model/object_flag.h"

struct creature_record;
struct object_record;

// In a creature's `curse_bits` the two lowest bits have meanings of their own.

/// It wears something uncursed that teleports it now and then.
inline constexpr Curse willing_teleport_mark = CURSED;
/// It wields the chain sword.
inline constexpr Curse noisy_equipment_mark = HEAVY_CURSE;

/// Recomputes every derived value from scratch. Changes are reported only when `is_player`.
void compute_creature_bonuses(creature_record& creature, bool is_player);

/// The weight that the creature carries without slowing, in tenths of a pound.
int carrying_capacity(const creature_record& creature);

/// The weight of the armour, and of whatever the hands hold that is no weapon.
int worn_armour_weight(const creature_record& creature);

/// The slots where the size of what is worn matters: body armour, cloak, helm, gloves and boots.
bool is_sized_slot(int which);

/// Measures the object in a slot against the body, if it is a slot where the size matters.
void update_slot_fit(creature_record& creature, int which);

/// Measures an object against the body and keeps the fit for the slot, which must be a sized one. Gives the fit
/// in percent: 100 for an object made to fit anyone, and also while the body has no size, which keeps the slot's
/// value as it was.
int measure_slot_fit(creature_record& creature, int which, const object_record& object);

/// True only for the classes that fight unarmoured.
bool is_armour_too_heavy_for_class(const creature_record& creature);
