/*
 * Measures what a creature's body can bear: its carrying limit, the weight of the armour it wears,
 * and the hands it has free. Body size enters the two weight limits cubed or squared, so it must
 * be derived before either is asked for.
 */
#include <algorithm>
#include <limits>

#include "core/table_lookup.h"
#include "creature/bonuses.h"
#include "creature/hands.h"
#include "creature/stat_tables.h"

namespace {

constexpr StatTable strength_weight_table = {
    10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 31, 32, 32, 33, 33, 34, 34,
    35, 35, 36, 36, 37, 37, 38, 38, 39, 39, 40, 40, 41, 41, 42, 42, 43, 43, 44, 44, 45, 45, 46, 46, 47, 47, 48, 49, 50};

} // namespace

int carrying_capacity(const creature_record& creature) {
    const std::int64_t size = creature.body_size;
    // Divisions run left to right and truncate; size 50 gives 125 + 1, and the added one keeps the
    // bulk of a tiny body above zero.
    const std::int64_t bulk = size / 10 * size / 10 * size / 10 + 1;
    std::int64_t capacity = bulk * entry_or_last(strength_weight_table, creature.stat_index[Stat::strength]) * 25;
    if (creature.class_index == Class::berserker) capacity = capacity * 3 / 2;
    return static_cast<int>(std::min<std::int64_t>(capacity, std::numeric_limits<int>::max()));
}

int worn_armour_weight(const creature_record& creature) {
    int weight = 0;
    for (const int which : {slot::body, slot::cloak, slot::first_head, slot::first_arms, slot::legs}) {
        weight += creature.inventory[which].wgt;
    }
    for (const int which : {slot::first_hand, slot::second_hand}) {
        // A held object counts as armour only if its kind comes after sword in Tval.
        if (creature.inventory[which].tval > Tval::sword) weight += creature.inventory[which].wgt;
    }
    return weight;
}

bool is_armour_too_heavy_for_class(const creature_record& creature) {
    if (!is_one_of(creature.class_index, Class::monk, Class::forcetrainer, Class::ninja)) return false;
    const int size = creature.body_size;
    // At level 25 and size 50 the limit is 50 x 50 x 4 / 10 x 50 / 10 = 5000.
    return worn_armour_weight(creature) > (creature.level + 25) * size * 4 / 10 * size / 10;
}

Flags<FreeHand> empty_hands_mask(const creature_record& creature, bool mind_reins) {
    Flags<FreeHand> hands;
    hands.set(FreeHand::first, !creature.inventory[slot::first_hand].exists());
    hands.set(FreeHand::second, !creature.inventory[slot::second_hand].exists());
    // Reins take the second hand if it is empty, and otherwise cost the first.
    if (mind_reins && holds_reins(creature) && !hands.take(FreeHand::second)) hands.clear(FreeHand::first);
    return hands;
}
