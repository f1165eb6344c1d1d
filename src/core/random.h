#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "core/scoped_value.h"

inline constexpr int rng_table_size = 63;

/// The simple mode replays a stored seed; the additive mode is the game's normal source and travels in the savefile.
inline bool rng_simple_mode = true;
inline std::uint32_t rng_simple_state = 0;
inline std::array<std::uint32_t, rng_table_size> rng_table{};
inline std::uint16_t rng_index = 0;

/// Seeds the additive mode. Neither the mode nor `rng_index` is reset.
void seed_random(std::uint32_t seed);

/// 0 to `bound` - 1. A bound below 2 gives 0 without a draw.
int random_below(int bound);

/// 1 to `sides`.
inline int roll_die(int sides) {
    return random_below(sides) + 1;
}

/// The sum of `count` dice, held in 16 signed bits.
int roll_dice(int count, int sides);

/// `low` to `high`, both included.
inline int random_between(int low, int high) {
    return low + random_below(high - low + 1);
}

/// At most `spread` away from `centre`.
inline int random_spread(int centre, int spread) {
    return random_between(centre - spread, centre + spread);
}

/// True once in `chances` tries; always for `chances` below 2.
inline bool one_in(int chances) {
    return random_below(chances) == 0;
}

inline bool percent_chance(int percent) {
    return random_below(100) < percent;
}

/// One element of an array, vector or span that is not empty.
template <typename List>
auto random_choice(const List& list) {
    return list[random_below(static_cast<int>(std::size(list)))];
}

template <typename Value>
Value random_choice(std::initializer_list<Value> list) {
    return list.begin()[random_below(static_cast<int>(list.size()))];
}

int random_normal(int mean, int deviation);

/// The quotient, moved one step away from zero with the chance remainder / divisor.
int divide_random_round(int dividend, int divisor);

/// A draw for cosmetic choices; it leaves the game's sequence alone.
int random_below_time_seeded(int bound);

/// Makes every draw until the end of the scope follow from `seed`.
class [[nodiscard]] SimpleRandomMode {
public:
    explicit SimpleRandomMode(std::uint32_t seed) : mode_(rng_simple_mode, true) { rng_simple_state = seed; }

private:
    ScopedValue<bool> mode_;
};
