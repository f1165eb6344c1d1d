#pragma once

#include <string_view>

#include "core/colour.h"

struct object_record;

// The figures of the weapon comparison, for a weapon in the first hand with the player's bonuses figured for it.

/// In percent, against a foe of this armour class.
int hit_chance(int weapon_to_hit, int armour_class);
void show_weapon_hit_chances(int column, const object_record& weapon);
/// A line for each slay and brand of the weapon, from row 10.
void show_weapon_slay_damage(const object_record& weapon, int column);
/// `multiplier` is in sixtieths of the plain blow.
void show_blow_damage(int column, const object_record& weapon, int blows, int row, int multiplier,
                      std::string_view label, Colour colour);
