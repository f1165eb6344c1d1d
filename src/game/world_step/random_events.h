#pragma once

#include "model/summon_type.h"

struct creature_record;

// Each world step may set off the player's random mutations and the curses of what is worn.
void mutation_turn_effects();
void curse_turn_effects();

// What mutations and curses have in common.
void suffer_fit_of_fear(creature_record& player);
/// True when something came.
bool attract_monsters(creature_record& player, summon_type type, bool as_pets);
