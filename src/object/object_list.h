#pragma once

#include "model/object_list.h"
#include "model/pos.h"

/// The pile on a grid: `for (object_record& object : objects_at(pos))`.
Pile objects_at(Pos pos);

/// The pile that a monster has picked up.
Pile objects_held_by(const creature_record& holder);

/// Makes the list anew, empty, with `object_list_capacity` records.
void create_object_list();

/// A free index, which the caller must fill; 0 when the list is full.
int allocate_object();

/// Copies an object to the top of a grid's pile, without drawing it. Gives its index, or 0 when the list is full.
int add_object_to_grid(const object_record& object, Pos pos);

/// Takes a listed object from its pile and puts it on top of the pile of the monster with that list index. A grid
/// that it leaves is redrawn.
void give_object_to_monster(int index, int monster_index);

/// Takes an object out of its pile; its record stays in use.
void unlink_object(int index);

/// Puts the top object of a grid's pile under the rest; a pile of one stays as it is. Draws nothing.
void move_top_object_to_bottom(Pos pos);

/// Deletes an object, and redraws its grid when it lay on the floor.
void free_object_slot(int index);

/// Deletes the whole pile of a grid.
void clear_grid_objects(Pos pos);

/// Moves a record to another index and mends every link to it.
void move_object_slot(int to, int from);

/// Deletes at least `count` objects, far and shallow ones first, then closes the holes. Indexes change.
void shrink_object_list(int count);

/// Deletes every object, when a floor is replaced.
void clear_object_list();
