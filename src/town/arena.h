#pragma once

#include <array>
#include <cstdint>

#include "model/tval.h"

struct ArenaFight {
    std::int16_t species;
    Tval reward_tval;
    std::uint8_t reward_sval;
};

/// After the ladder comes the champion's ceremony, and then the strongest challenger.
inline constexpr int arena_ceremony_index = 39;
inline constexpr int arena_challenger_index = 40;

extern const std::array<ArenaFight, arena_challenger_index + 1> arena_table;

/// The next fight of `arena_table`; negative after a defeat.
inline std::int16_t arena_fight_index = 0;

/// The arena's actions: the next opponent, the rules, and a fight.
void arena_action(int code);
