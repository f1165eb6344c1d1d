#pragma once

#include <string_view>

struct creature_record;

/// Removes a monster unless it resists. As a spell it can fail and costs the player 1d`cost_sides` hit points.
bool genocide_one(creature_record& monster, int power, bool as_spell, int cost_sides, std::string_view spell_name);

/// Each is true when any monster was removed.
bool genocide_by_symbol(int power, bool as_spell);
bool genocide_nearby(int power, bool as_spell);
bool genocide_nearby_undead(int power);
