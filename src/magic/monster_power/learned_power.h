#pragma once

#include "model/monster_power.h"

struct creature_record;

/// A power was just learned or imitated, and the status line shows it in another colour.
inline bool new_power_highlight = false;

/// Lets a learning Blue-Mage learn the power that was just used against it.
void try_learn_monster_spell(MonsterPower power, creature_record& learner);

bool command_cast_learned_spell();

/// Whether the power is listed in one of the categories of the learned-power menu.
bool is_learnable_power(MonsterPower power);
