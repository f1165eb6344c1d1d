#pragma once

#include "model/object_flag.h"

struct creature_record;

/// Damage multipliers are in tenths.
inline constexpr int plain_multiplier = 10;

enum class Delivery { blow, shot };

/// The best multiplier that the slays among `flags` have against the target.
int best_slay_multiplier(const ObjectFlags& flags, const creature_record& target, Delivery delivery);

/// Whether the flags hold a dragon-killing power that bites on the target.
bool kills_dragon(const ObjectFlags& flags, const creature_record& target);

/// The best multiplier that the brands among `flags` give a shot at the target.
int best_shot_brand_multiplier(const ObjectFlags& flags, const creature_record& target);
