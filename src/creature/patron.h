#pragma once

struct creature_record;

/// The patron chooses at most one reward in each world step.
inline bool patron_reward_given = false;

/// Reward 0 lets the patron choose; 1 to 36 name one.
void apply_patron_reward(int reward_number, creature_record& creature);
