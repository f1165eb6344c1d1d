#pragma once

#include "model/object.h"

struct creature_record;

// Hooks for the item prompt.

bool filter_weapon_or_launcher(const creature_record& creature, const object_record& object);
bool filter_armour(const creature_record& creature, const object_record& object);
bool filter_weapon_armour_or_ammo(const creature_record& creature, const object_record& object);
bool filter_enchantable_weapon_or_ammo(const creature_record& creature, const object_record& object);
bool filter_enchantable_melee_weapon(const creature_record& creature, const object_record& object);
bool filter_has_added_essence(const creature_record& creature, const object_record& object);
bool filter_readable(const creature_record& creature, const object_record& object);

/// A torch or a lantern.
bool is_fuelled_light(const object_record& object);

/// Dragon boots, gloves, helm or shield.
bool is_dragon_gear(const object_record& object);

bool is_lance(const object_record& object);

/// Whether the object is of one of the rare kinds of weapon or armour.
bool kind_is_rare(const object_record& object);

/// Whether it is a melee weapon that the creature's class uses without penalty, as far as the player knows.
bool is_favourite_weapon_of_class(const object_record& object, const creature_record& creature);

/// Whether it is remains for which a bounty is paid.
bool corpse_is_wanted(const object_record& object, const creature_record& creature);

/// False for an artifact; the creature then senses one that it did not know.
bool can_destroy_object(creature_record& creature, object_record& object);
