#pragma once

struct creature_record;

/// What happens once whenever the player is due to act: rests end, fish bite, the mount is soothed, songs, chants
/// and stances are paid for.
void run_turn_upkeep(creature_record& player);

bool fishing_species_filter(int species);
