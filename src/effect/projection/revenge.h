#pragma once

#include <string_view>

struct creature_record;

/// Answers damage that the player has just taken: a delayed hex stores it, and eye for eye returns it to the attacker.
void avenge_damage_to_player(creature_record* attacker, std::string_view attacker_name, int damage_taken);
