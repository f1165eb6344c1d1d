#pragma once

struct creature_record;

void take_monster_turn(creature_record& player, creature_record& monster);
