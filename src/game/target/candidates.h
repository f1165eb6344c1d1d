#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/target/targeting.h"

/// The grids of the panel that the cursor visits, in the order in which it does.
std::vector<Pos> collect_target_candidates(const creature_record& creature, TargetMode mode);

/// The index of the nearest candidate that lies in a direction.
std::optional<int> next_candidate_in_direction(std::span<const Pos> candidates, Pos from, int direction);

/// On the overview map, a square that the player has not been near.
bool is_unexplored_square(Pos pos);
