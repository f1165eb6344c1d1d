#pragma once

struct creature_record;

/// Ends the watched monster battle, and settles the bet, once it is decided or its time is up.
void judge_monster_battle(creature_record& spectator);
