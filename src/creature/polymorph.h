#pragma once

#include <string_view>

#include "model/race.h"

struct creature_record;

/// Changes the first race. `prefix` stands before the race's name in the message.
void change_creature_race(creature_record& creature, Race race, std::string_view prefix);
void polymorph_self(creature_record& creature);

/// Rolls a new hit-point table and tells the creature that its life rating has changed.
void reroll_life_rating(creature_record& creature);
