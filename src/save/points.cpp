/*
 * Computes the score as a base from depth and experience, scaled by a percentage from the options,
 * plus points for arena fights. Everything is read from the current game state and nothing is
 * changed.
 */
#include "save/points.h"

#include <algorithm>

#include "model/creature.h"
#include "model/dungeon.h"
#include "model/game_run.h"
#include "model/options.h"
#include "town/arena.h"

namespace {

// Holds a pointer, so the option's value is read at each computation, not when the table is built.
struct OptionWeight {
    const bool* option;
    int weight;
};

/// Birth options that make the game harder are worth more.
const OptionWeight option_weights[] = {
    {&smart_cheat, 30},          {&ironman_shops, 50},  {&ironman_small_levels, 10},
    {&ironman_empty_levels, 20}, {&ironman_rooms, 100}, {&curse_of_Iluvatar, 100},
};

constexpr int min_multiplier = 5;
constexpr int last_counted_fight = 39;
constexpr int last_small_fight = 29;

// A percentage: with `preserve_mode` off and `autoroller` off it is 110 + 10 = 120 before the
// other options.
int points_multiplier() {
    int multiplier = preserve_mode ? 100 : 110;
    if (!autoroller) multiplier += 10;
    if (!smart_learn) multiplier -= 20;
    for (const auto& [option, weight] : option_weights) {
        if (*option) multiplier += weight;
    }
    return std::max(multiplier, min_multiplier);
}

std::int64_t deepest_level_anywhere() {
    std::int64_t deepest = 0;
    for (const std::int16_t depth : deepest_level) deepest = std::max<std::int64_t>(deepest, depth);
    return deepest;
}

// The rate jumps after fight 29: 29 gives 84,100 points, 30 gives 900,000. Beyond 39 nothing more
// is added, and a negative index gives 0.
std::int64_t arena_points() {
    if (arena_fight_index < 0) return 0;
    const std::int64_t fights = std::min<int>(arena_fight_index, last_counted_fight);
    return fights * fights * (fights <= last_small_fight ? 100 : 1000);
}

} // namespace

std::uint32_t compute_total_points(const creature_record& creature) {
    // Level 50 and 20,000 experience make 25,000, which 120 percent turns into 30,000. Multiplying
    // before dividing keeps the fraction until the end.
    const std::int64_t base = deepest_level_anywhere() * 100 + creature.exp_max;
    std::int64_t points = base * points_multiplier() / 100 + arena_points();
    if (ironman_downward) points *= 2;
    // Replaces the whole score, so it has to follow every other step.
    if (creature.personality == Personality::munchikin && points > 0) points = winner_flag != 0 ? 2 : 1;
    return static_cast<std::uint32_t>(points);
}
