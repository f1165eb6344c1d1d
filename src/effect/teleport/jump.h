#pragma once

#include "model/pos.h"

struct creature_record;

/// False when the creature was thrown elsewhere instead.
bool jump_to_chosen_grid(creature_record& creature, Pos destination);

// Both are false only when no grid was chosen.
bool step_through_to_chosen_grid(creature_record& creature);
bool mirror_walk_to_chosen_grid();

bool swap_places_with_target(creature_record& caster, int direction);

/// Leaves a decoy and teleports, for a creature that has made the escape ready. True when it got away.
bool substitution_escape(creature_record& creature, bool before_hit);

/// Rushes up to a monster and attacks it; `attack_result` receives the melee's result, and `struck_monster` the list
/// slot of the monster attacked, or 0. False when the aim was cancelled.
bool dash_into_melee(creature_record& caster, bool* attack_result = nullptr, int* struck_monster = nullptr);
