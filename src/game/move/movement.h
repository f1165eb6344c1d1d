#pragma once

#include <cstdint>

#include "core/flags.h"
#include "model/move_mode.h"
#include "model/pos.h"

struct creature_record;

enum class EnterMode : std::uint8_t {
    riding = 0x1,
    allow_pattern = 0x2,
};
FLAG_ENUM(EnterMode);

/// Whether a creature, or its mount, can stand on a feature.
bool creature_can_enter_feature(int feature, Flags<EnterMode> mode, const creature_record& creature);

/// Puts a creature on a grid, with all that arriving there brings.
/// True when it still stands there afterwards, alive and not leaving the floor.
bool move_creature_to_grid(creature_record& creature, Pos pos, Flags<move_mode> mode);

/// One step, which may turn into an attack, or into opening or disarming what is in the way.
void walk_one_step(creature_record& creature, int direction, bool pickup, bool break_trap);

bool is_pattern_step_allowed(creature_record& creature, Pos from, Pos to);
