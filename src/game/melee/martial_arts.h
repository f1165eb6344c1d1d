#pragma once

struct Combatants;
struct creature_record;

/// Whether the creature's blows are those of a trained unarmed fighter.
bool uses_martial_arts(const creature_record& creature);

/// Picks a move that has hit, tells of it, and lames or stuns the target. Gives its damage, without the hand's bonus.
int land_martial_arts_blow(const Combatants& fight, int hand);
