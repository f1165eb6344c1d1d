#pragma once

#include <array>
#include <cstdint>

inline constexpr int battle_contestant_count = 4;

inline std::array<std::int16_t, battle_contestant_count> battle_species{};
/// The payout per 100 gold staked.
inline std::array<std::int32_t, battle_contestant_count> battle_odds{};
inline int battle_chosen = 0;
inline std::int32_t battle_stake = 0;
inline std::int32_t battle_payout = 0;
inline std::int32_t battle_lineup_turn = 0;

void choose_battle_monsters();

bool battle_species_filter(int species);
/// True when a bet was placed and the player leaves to watch.
bool monster_battle_bets();
