#pragma once

#include "model/pos.h"

// Steps that the room builders share.

/// The deeper a room, the rarer its light; below level 25 there is none.
bool roll_room_light();

/// Floor that belongs to a room.
void lay_room_floor(Area area, bool lit);

/// A rectangular room: its floor, and an outer wall around it.
void lay_room(Area inside, bool lit);

/// The middle of the top, bottom, left or right side of a ring of wall around `centre`.
Pos random_door_place(Area ring, Pos centre);

/// One grid of floor in a ring of inner wall with a secret door.
void build_small_inner_room(Pos centre);

/// The object, guards and traps of a small inner room.
void stock_small_inner_room(Pos centre);

/// `count` traps at most `spread` rows and columns from `centre`.
void place_room_traps(int count, Pos centre, Pos spread);
