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
/// `pickup` is compared with the options: it picks up when it differs from `always_pickup`, and disarms when it
/// differs from `easy_disarm`. The caller sets `command_energy`, which the step may change.
void walk_one_step(creature_record& creature, int direction, bool pickup, bool break_trap);

/// May ask the player, and tells why a step is refused.
bool is_pattern_step_allowed(creature_record& creature, Pos from, Pos to);

/// Confused, stunned or hallucinating: such a creature loses its turn even to a step that is refused.
bool is_unsteady(const creature_record& creature);

/// Notes that the creature has walked out of the area where traps were detected. True when it should stop for that.
bool notice_leaving_detected_area(creature_record& creature);
