#pragma once

struct creature_record;

/// Sends the player to the floor above or below; a monster leaves the floor for good.
void teleport_through_floor(creature_record& creature);

/// Starts the countdown after which the floor is made anew, or cancels it.
void schedule_reality_shift(creature_record& creature);
