#pragma once

#include "model/effect_type.h"

struct creature_record;

/// The player's effect on every monster in view. True when anything was noticed.
bool project_all_in_view(effect_type effect, int damage);
bool slow_all_in_view(const creature_record& caster);
bool sleep_all_in_view(const creature_record& caster);

/// Wakes the monsters nearby and hastes those in view, all but the provoker.
void provoke_nearby_monsters(const creature_record* provoker);

bool probe_monsters_in_view();
void explode_all_pets();
