#pragma once

#include <cstdint>

#include "model/pos.h"

/// What the player aims at: a monster's index, `target_is_grid`, or 0 for nothing.
inline std::int16_t target_index = 0;
inline constexpr int target_is_grid = -1;
/// Where the player's target is.
inline Pos target_pos;

/// The monster whose health bar is shown; 0 for none.
inline std::int16_t tracked_monster = 0;

/// The monsters that the pets and the mount were told to go for; 0 for none.
inline int pet_target_index = 0;
inline int riding_target_index = 0;
