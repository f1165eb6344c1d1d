#pragma once

#include <string>

#include "model/object.h"

struct creature_record;

/// The letter by which messages, sub-windows and the character dump name a slot: for a worn item, the letter that
/// the equipment menu shows and that selects it.
char slot_letter(int slot, const creature_record& creature);

/// The equipment slot that a letter typed at the item prompt selects, or `slot::none`.
int letter_to_slot(char letter, const creature_record& creature);

/// Where the creature would wear the object now, or `slot::none`.
int equip_slot_for_object(const creature_record& creature, const object_record& object);

/// The short label of a slot in lists, such as " 右手".
std::string equip_slot_label(const creature_record& creature, int slot);

/// How the object in a slot is used, such as "首にかけている".
std::string describe_slot_use(const creature_record& creature, int slot);

/// The hand slot that only helps to hold a weapon gripped in both hands, or `slot::none`.
int idle_hand_slot(const creature_record& creature);
