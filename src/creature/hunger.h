#pragma once

struct creature_record;

/// The lowest food count of each state of the stomach; below `weak` the creature faints.
namespace food_level {
inline constexpr int weak = 500;
inline constexpr int hungry = 1000;
inline constexpr int normal = 2000;
inline constexpr int full = 10000;
inline constexpr int gorged = 15000;
inline constexpr int most = 20000;
} // namespace food_level

/// True when the state of the stomach changed.
bool set_food_level(creature_record& creature, int value);

/// Feeds a drinker of life on what it drained: a hundred for each point, yet never more than 5000 at once, nor
/// as far as gorged; one already gorged takes nothing.
void feed_on_drained_life(creature_record& drinker, int drained);
