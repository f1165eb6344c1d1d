#pragma once

// The hexes that do more than start a chant, for the table of the realm. Each cast is false when it was cancelled or
// refused.

struct creature_record;

bool curse_weapon(creature_record& caster);
bool curse_armour(creature_record& caster);
bool drain_curse(creature_record& caster);
bool shadow_shift(creature_record& caster);

bool begin_endurance(creature_record& caster);
void keep_enduring(creature_record& caster);
bool declare_revenge(creature_record& caster);
void await_revenge(creature_record& caster);
