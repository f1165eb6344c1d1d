#pragma once

struct creature_record;

/// The loss of sanity from seeing, or dreaming of, a horrifying species.
void horror_sight_effect(creature_record& victim, int species);

bool horror_species_filter(int species);

/// Draws one horrifying species and makes the creature dream of it.
void dream_of_horror(creature_record& dreamer);

/// A night of such dreams: after each, another follows one time in three.
void dream_of_horrors(creature_record& dreamer);
