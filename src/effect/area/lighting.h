#pragma once

#include "model/pos.h"

struct creature_record;

/// A ball of weak light, and the room lit. False where the dungeon swallows light.
bool light_surroundings(creature_record& creature, int damage, int radius);
bool darken_surroundings(creature_record& creature, int damage, int radius);

void light_room_around(creature_record& creature, Pos pos);
void darken_room_around(Pos pos);
