#pragma once

struct creature_record;

/// The arenas and the fixed quests, from which magic takes nobody away.
bool floor_is_sealed();

/// Sends the player to the floor above or below; a monster leaves the floor for good.
void teleport_through_floor(creature_record& creature);

/// Starts the countdown after which the floor is made anew, or cancels it.
void schedule_reality_shift(creature_record& creature);
