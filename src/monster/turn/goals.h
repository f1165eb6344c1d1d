#pragma once

#include <array>

#include "model/pos.h"

struct creature_record;

/// Keypad directions to try, best first: 0 ends the list and 5 asks for a random one.
using MoveDirections = std::array<int, 8>;

/// Points a pet or a friendly monster at an enemy; false when it has none.
bool choose_monster_target(creature_record& player, creature_record& monster, MoveDirections& directions);

/// False when the monster has nowhere to go.
bool choose_monster_move_directions(creature_record& monster, creature_record& player, MoveDirections& directions);

bool monster_should_flee(const creature_record& monster, const creature_record& player);
bool monster_can_break_glass(const creature_record& monster);

/// Makes a creature remember a grid to go for; {0, 0} forgets it.
void set_creature_target(creature_record& creature, Pos target);
