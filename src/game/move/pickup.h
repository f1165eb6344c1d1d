#pragma once

struct creature_record;

/// Deals with the objects underfoot; without `pickup` they are only named.
void pick_up_floor_pile(creature_record& creature, bool pickup);

/// Moves one object from the floor into the pack.
void carry_floor_object(int object_index, creature_record& creature);
