#pragma once

struct creature_record;

/// Teleports the player, pulls the player to the caster or swaps two stats.
void nexus_scramble_player(creature_record& player, const creature_record* caster);
void swap_two_random_stats(creature_record& creature);
