#pragma once

struct creature_record;
struct object_record;

// Whether an element can harm objects of this type at all.
bool object_harmed_by_acid(const object_record& object);
bool object_harmed_by_lightning(const object_record& object);
bool object_harmed_by_fire(const object_record& object);
bool object_harmed_by_cold(const object_record& object);

// The same, unless the object ignores the element.
bool object_destroyable_by_acid(const object_record& object);
bool object_destroyable_by_lightning(const object_record& object);
bool object_destroyable_by_fire(const object_record& object);
bool object_destroyable_by_cold(const object_record& object);

using DestructionTest = bool (*)(const object_record&);

/// Destroys each pack item that passes the test with `percent` in 100. Returns how many were destroyed.
int damage_inventory(creature_record& creature, DestructionTest test, int percent);
