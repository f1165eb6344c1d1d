/*
 * Changes and checks held gold; changes go through one capped addition that also marks the gold
 * display for redrawing, and a payment is that addition with a negative sum.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/creature.h"
#include "model/flag_words.h"

/// A sum of money, cut to what a purse can hold.
constexpr std::int32_t capped_gold(std::int64_t amount) {
    // Only the upper end is cut: 3000000000 becomes 2147483647, while -50 stays -50.
    return static_cast<std::int32_t>(std::min<std::int64_t>(amount, std::numeric_limits<std::int32_t>::max()));
}

inline void receive_gold(creature_record& receiver, std::int64_t amount) {
    receiver.gold = capped_gold(receiver.gold + amount);
    redraw_word |= Redraw::gold;
}

inline void receive_gold(std::int64_t amount) {
    receive_gold(player_creature, amount);
}

inline bool can_afford(std::int64_t price) {
    return player_creature.gold >= price;
}

inline void pay_gold(std::int64_t price) {
    // The balance is not checked here, so callers ask can_afford first.
    receive_gold(-price);
}
