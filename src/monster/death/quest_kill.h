#pragma once

struct creature_record;

/// Counts a monster that dies, flees or is tamed toward the quest that asks for it.
void check_quest_on_kill(creature_record& monster, creature_record& player);
