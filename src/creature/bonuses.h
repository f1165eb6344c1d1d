#pragma once

struct creature_record;

/// Recomputes every derived value from scratch. Changes are reported only when `is_player`.
void compute_creature_bonuses(creature_record& creature, bool is_player);

/// The weight that the creature carries without slowing, in tenths of a pound.
int carrying_capacity(const creature_record& creature);

/// True only for the classes that fight unarmoured.
bool is_armour_too_heavy_for_class(const creature_record& creature);
