#pragma once

struct creature_record;

bool trap_is_harmless(int feature, const creature_record& creature);

/// Sets off the trap under the creature.
void trigger_trap(creature_record& creature, bool break_trap);
