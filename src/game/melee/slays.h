#pragma once

#include "model/object_flag.h"

struct creature_record;

/// Damage multipliers are in tenths.
inline constexpr int plain_multiplier = 10;

/// The best multiplier that the slays among `flags` have against the target in melee.
int best_slay_multiplier(const ObjectFlags& flags, const creature_record& target);

/// Whether the flags hold a dragon-killing power that bites on the target.
bool kills_dragon(const ObjectFlags& flags, const creature_record& target);
