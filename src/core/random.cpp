/*
 * Draws random numbers and shapes them into dice sums, bell curves and chance rounding. All of it
 * goes through `random_below`, which takes a step of the generator that `rng_simple_mode` selects
 * and sorts it into equal bins. The state lives in globals, so one more or one fewer draw shifts
 * every result that follows from it.
 */
#include "core/random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <numbers>

namespace {

/// A draw uses the 28 high bits of a step; the low ones repeat too soon.
constexpr int discarded_bits = 4;
constexpr std::uint32_t draw_range = 1U << (32 - discarded_bits);

constexpr int normal_scale = 32768;
constexpr int steps_per_deviation = 64;
using NormalTable = std::array<std::int16_t, 256>;

constexpr std::uint32_t next_congruential(std::uint32_t state) {
    // The product wraps modulo 2^32, which the unsigned type guarantees.
    return state * 1103515245U + 12345U;
}

std::uint32_t simple_step() {
    return rng_simple_state = next_congruential(rng_simple_state);
}

std::uint32_t additive_step() {
    const std::uint32_t previous = rng_table[rng_index];
    if (++rng_index == rng_table_size) rng_index = 0;
    // The table is both state and output: each step adds the entry before to the next one, and
    // entry 0 follows entry 62.
    return rng_table[rng_index] += previous;
}

/// Entry i is the chance that a deviate lies within i + 0.5 steps of the mean.
NormalTable make_normal_table() {
    NormalTable table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double deviations = (static_cast<double>(i) + 0.5) / steps_per_deviation;
        table[i] = static_cast<std::int16_t>(std::lround(normal_scale * std::erf(deviations / std::numbers::sqrt2)));
    }
    // The ends are fixed values, so that the last entry covers the highest draw.
    constexpr std::int16_t head[] = {206, 613, 1022, 1430, 1838, 2245, 2652, 3058, 3463, 3867, 4271, 4673};
    constexpr std::int16_t tail[] = {32765, 32766, 32766, 32766, 32766, 32767};
    std::ranges::copy(head, table.begin());
    std::ranges::copy_backward(tail, table.end());
    return table;
}

} // namespace

void seed_random(std::uint32_t seed) {
    for (std::uint32_t& word : rng_table) word = std::exchange(seed, next_congruential(seed));
    // The mixing starts at the current `rng_index`, so the outcome depends on that as well as on
    // the seed.
    for (int i = 0; i < 10 * rng_table_size; ++i) additive_step();
}

int random_below(int bound) {
    if (bound < 2) return 0;
    // Without this cap a bound above 2^28 would make `bin_width` 0 and the division below fail.
    const std::uint32_t bins = std::min<std::uint32_t>(bound, draw_range);
    const std::uint32_t bin_width = draw_range / bins;
    while (true) {
        const std::uint32_t output = rng_simple_mode ? simple_step() : additive_step();
        const std::uint32_t bin = (output >> discarded_bits) / bin_width;
        // A remainder that fills no whole bin is drawn again to keep the chances equal. For a
        // bound of 6 the bins are 44739242 wide, and 4 of the 2^28 values are left over.
        if (bin < bins) return static_cast<int>(bin);
    }
}

int roll_dice(int count, int sides) {
    std::uint32_t sum = 0;
    for (int i = 0; i < count; ++i) sum += roll_die(sides);
    // A sum of 40000 comes out as -25536.
    return static_cast<std::int16_t>(sum);
}

int random_normal(int mean, int deviation) {
    static const NormalTable normal_cdf_table = make_normal_table();
    // The search needs the table in ascending order. A draw of 1000 stops at entry 2, which holds
    // 1022, so a deviation of 64 gives an offset of 2.
    const auto steps =
        std::ranges::lower_bound(normal_cdf_table, random_below(normal_scale)) - normal_cdf_table.begin();
    const int offset = static_cast<std::uint16_t>(steps * std::max(deviation, 0) / steps_per_deviation);
    return percent_chance(50) ? mean - offset : mean + offset;
}

int divide_random_round(int dividend, int divisor) {
    const int quotient = dividend / divisor;
    // 7 / 3 stays 2 in two of three draws and becomes 3 in the third. An exact division never
    // moves, and `divisor` must not be 0.
    if (random_below(std::abs(divisor)) >= std::abs(dividend % divisor)) return quotient;
    return (dividend < 0) == (divisor < 0) ? quotient + 1 : quotient - 1;
}

int random_below_time_seeded(int bound) {
    static auto clock_rng_state = static_cast<std::uint32_t>(std::time(nullptr));
    const ScopedValue mode(rng_simple_mode, true);
    const ScopedValue state(rng_simple_state, clock_rng_state);
    const int result = random_below(bound);
    // The advanced state has to be kept before `state` puts the old one back, or each call would
    // repeat the same draw.
    clock_rng_state = rng_simple_state;
    return result;
}
