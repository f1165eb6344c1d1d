#pragma once

#include "model/pos.h"

struct creature_record;

// The movement part of a monster's turn.

/// What the tries of a turn have done so far.
struct MonsterStepState {
    bool is_mount = false;
    bool moved = false;
    bool turn_used = false; ///< The turn went on something other than a step.
    bool view_changed = false;
    bool died = false;
    int tried = 0; ///< Directions tried.
};

/// Tries one keypad direction (5 for a random one). False when the turn is over, by a move, an action or death.
bool try_monster_step(creature_record& player, creature_record& monster, int direction, MonsterStepState& state);

/// The pick-up or crushing of what lies on the monster's new grid.
void handle_objects_under_monster(creature_record& player, creature_record& monster);
