#pragma once

#include <array>
#include <cstdint>

#include "model/pos.h"

/// The features from which a random trap is drawn.
inline std::array<std::int16_t, 18> trap_feature_table{};

/// False when no feature has one of the traps' tags.
bool init_trap_feature_table();

/// A trap feature; a trap door only where the player may fall.
int choose_random_trap_feature();

/// Hides a random trap on a bare floor grid.
void place_trap_at(Pos pos);

/// Shows the secret door or the hidden trap of a grid.
void reveal_hidden_grid(Pos pos);
