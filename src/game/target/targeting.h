#pragma once

#include <optional>

#include "model/pos.h"
#include "model/target.h"

struct creature_record;

enum class TargetMode {
    target = 0x1, ///< Only monsters that can be aimed at are offered.
    look = 0x2,
};

bool is_target_valid(const creature_record& creature, const creature_record& monster);

/// Whether there is a target to aim at. Brings `target_pos` up to date.
bool check_current_target();

/// Lets the player look around or choose a target. True when it ends with a target set.
bool interactive_target(creature_record& creature, TargetMode mode);

/// Lets the player choose a grid other than the creature's own.
std::optional<Pos> pick_grid_with_cursor(creature_record& creature);
