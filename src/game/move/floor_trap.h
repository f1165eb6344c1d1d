#pragma once

#include "model/placement_mode.h"

struct creature_record;

// What the traps of floors and of chests have in common.
inline constexpr placement_mode trap_summons = Placement::group | Placement::never_pet | Placement::allow_unique;
bool withstands_trap_poison(const creature_record& creature);
void sound_trap_alarm();

bool trap_is_harmless(int feature, const creature_record& creature);

/// Sets off the trap under the creature.
void trigger_trap(creature_record& creature, bool break_trap);
