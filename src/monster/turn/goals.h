#pragma once

#include <array>

#include "model/pos.h"

struct creature_record;

/// Keypad directions to try, best first: 0 ends the list and `random_move_direction` asks for a random one.
using MoveDirections = std::array<int, 8>;

inline constexpr int random_move_direction = 5;

/// Points a pet or a friendly monster at an enemy; false when it has none.
bool choose_monster_target(creature_record& player, creature_record& monster, MoveDirections& directions);

/// False when the monster has nowhere to go.
bool choose_monster_move_directions(creature_record& monster, creature_record& player, MoveDirections& directions);

bool monster_should_flee(const creature_record& monster, const creature_record& player);
bool monster_can_break_glass(const creature_record& monster);

/// Picks a grid next to the monster from which it can shoot at the player; false when it can already.
bool flow_step_keeping_line_of_fire(const creature_record& monster, const creature_record& player, Pos& goal);

/// Finds a grid out of the player's reach for a fleeing monster, as the step `away` from it.
bool find_monster_hiding_grid(const creature_record& player, const creature_record& monster, Pos& away);

/// Turns `away`, the heading of a fleeing monster, into the best step toward that grid.
bool flee_step_by_flow(const creature_record& monster, Pos& away);

/// Makes a creature remember a grid to go for; {0, 0} forgets it.
void set_creature_target(creature_record& creature, Pos target);
