/*
 * Pins the random number generators to known seeds and checks exact draws, the spread of normal
 * deviates and the rounding of quotients. Saved games aside, a changed constant or an extra draw
 * shows up here as a different number.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

TEST(Random, TheSimpleModeFollowsItsSeed) {
    const SimpleRandomMode seeded(0);
    // Ranges with one outcome or none must not advance the generator, nor must the time-seeded
    // draw: the state is still 0 afterwards.
    EXPECT_EQ(random_below(1) + random_below(0) + random_below(-5) + roll_dice(0, 6), 0);
    EXPECT_EQ(roll_dice(3, 1), 3);
    random_below_time_seeded(100);
    EXPECT_EQ(rng_simple_state, 0U);

    EXPECT_EQ(random_below(100), 0);
    EXPECT_EQ(random_below(100), 82);
    EXPECT_EQ(rng_simple_state, 3554416254U);
}

TEST(Random, TheAdditiveModeFollowsItsSeedAndIgnoresSimpleDraws) {
    const ScopedValue additive(rng_simple_mode, false);
    rng_index = 0;
    seed_random(42);
    // This draw and the one after the block must be neighbours in one sequence, however many
    // simple draws come between.
    EXPECT_EQ(random_below(0x10000000), 138592080);
    {
        const SimpleRandomMode seeded(7);
        random_below(10);
    }
    EXPECT_EQ(random_below(0x10000000), 248145121);
}

TEST(Random, NormalDeviatesHaveTheRequestedSpread) {
    const SimpleRandomMode seeded(1);
    constexpr int draws = 50000;
    double squares = 0;
    for (int i = 0; i < draws; ++i) squares += std::pow(random_normal(500, 640) - 500, 2);
    // With 50000 draws the error of the estimate is about 2, so 10 leaves ample room.
    EXPECT_NEAR(std::sqrt(squares / draws), 640, 10);
    EXPECT_EQ(random_normal(10, 0), 10);
}

TEST(Random, QuotientsRoundAwayFromZero) {
    const SimpleRandomMode seeded(1);
    const auto results = [](int dividend, int divisor) {
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) seen.insert(divide_random_round(dividend, divisor));
        return seen;
    };
    EXPECT_EQ(results(7, 2), (std::set{3, 4}));
    EXPECT_EQ(results(-7, 2), (std::set{-4, -3}));
    EXPECT_EQ(results(6, 3), (std::set{2}));
}

} // namespace
