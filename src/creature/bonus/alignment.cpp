/*
 * Derives alignment from karma: weighted karma sums give good, evil, order and chaos, and the
 * levels of those four then give balance, so balance has to come last.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "creature/bonus/steps.h"
#include "creature/karma.h"

namespace {

/// The square root of a tenth of the value, rounded away from zero, with the value's sign.
int level_of(std::int32_t value) {
    // The integer division comes first, so 9 gives 0, 11 gives 1 and -250 gives -5.
    const int root = static_cast<int>(std::ceil(std::sqrt(std::abs(value / 10))));
    return value < 0 ? -root : root;
}

void set_axis(creature_record& creature, Alignment axis, std::int64_t total) {
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    creature.alignment_totals[axis] = static_cast<std::int32_t>(std::clamp(total, -most, most));
    creature.alignment_axes[axis] = level_of(creature.alignment_totals[axis]);
}

std::int64_t balance_between(const creature_record& creature, Alignment one, Alignment other) {
    const std::int64_t gap = creature.alignment_axes[one] - creature.alignment_axes[other];
    // Equal levels earn 1000, a gap of 10 earns nothing and a gap of 12 costs 440.
    return 10 * (100 - gap * gap);
}

} // namespace

void derive_alignment(creature_record& creature) {
    std::ranges::transform(creature.karma_points, creature.karma_levels.begin(), level_of);

    for (const Alignment axis : {Alignment::good, Alignment::evil, Alignment::order, Alignment::chaos}) {
        std::int64_t total = 0;
        for (int row = 0; row < karma_count; ++row) {
            // Widening before the product keeps a large karma from overflowing; set_axis clamps
            // the sum to 32 bits.
            total += std::int64_t{karma_table[row].weights[index_of(axis)]} * creature.karma[row];
        }
        set_axis(creature, axis, total);
    }
    set_axis(creature, Alignment::balance,
             balance_between(creature, Alignment::evil, Alignment::good) +
                 balance_between(creature, Alignment::chaos, Alignment::order));
}
