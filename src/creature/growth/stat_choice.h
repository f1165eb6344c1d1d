#pragma once

struct creature_record;

/// Asks the player which stat to raise, until the answer is confirmed, and raises it.
void raise_stat_of_choice(creature_record& player);
