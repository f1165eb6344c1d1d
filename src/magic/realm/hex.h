#pragma once

struct creature_record;
struct object_record;

/// A digger, hafted weapon, polearm or sword, which the weapon curse may take.
bool is_hex_weapon_target(const creature_record& creature, const object_record& object);

/// An object with any of the curses that fix it to its wearer or work on their own.
bool is_cursed_item(const creature_record& creature, const object_record& object);
