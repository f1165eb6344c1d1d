#pragma once

struct creature_record;

/// How often the player's badly hurt mount has tried to break free.
inline int mount_escape_count = 0;

/// One monster's action when its energy comes due.
void take_monster_turn(creature_record& player, creature_record& monster);
