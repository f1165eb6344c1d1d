#pragma once

struct creature_record;
struct object_record;

/// Adds a copy of an object to what a monster holds. False when the object list is full.
bool add_carried_object(creature_record& monster, const object_record& object);

/// Drops what a monster has picked up or stolen.
void drop_carried_objects(creature_record& creature);
