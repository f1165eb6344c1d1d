#pragma once

struct creature_record;

/// Marks a quest as completed by the creature, notes it in the play record and says so.
void complete_quest(int quest, const creature_record& creature);
