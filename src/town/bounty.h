#pragma once

#include <array>
#include <cstdint>

inline constexpr int wanted_count = 20;
/// Added to an entry of `wanted_species` once its bounty is paid.
inline constexpr int bounty_paid_offset = 10000;

inline std::array<std::int16_t, wanted_count> wanted_species{};
inline std::int16_t today_target_species = 0;

void show_rare_beast_bounty();
void show_today_target();
void show_wanted_uniques();
/// True when anything was offered.
bool exchange_bounty_corpses();
