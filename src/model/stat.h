#pragma once

#include <array>
#include <cstdint>

#include "core/enum_array.h"

/// A stat runs from 3 to 18 in whole points; above 18 each unit is a tenth of a point.
enum class Stat : std::uint8_t { strength, intelligence, wisdom, dexterity, constitution, charisma };

inline constexpr int stat_count = 6;

inline constexpr int lowest_stat_value = 3;
/// The last value in whole points.
inline constexpr int last_whole_stat_value = 18;
/// The highest value that the stat tables and the character sheet tell apart; it reads 59.9.
inline constexpr int highest_graded_stat_value = 437;
inline constexpr std::array<Stat, stat_count> all_stats = {Stat::strength,  Stat::intelligence, Stat::wisdom,
                                                           Stat::dexterity, Stat::constitution, Stat::charisma};

/// One value per stat, indexed by `Stat` or by number.
template <typename Value>
using PerStat = EnumArray<Stat, Value, stat_count>;
using StatValues = PerStat<std::int16_t>;
