#pragma once

#include <array>
#include <cstdint>

#include "model/stat.h"

inline constexpr int stat_index_count = 58;
using StatTable = std::array<std::int16_t, stat_index_count>;

/// The row of a stat value in the tables that depend on a stat.
constexpr int stat_index_of(int value) {
    if (value <= last_whole_stat_value) return value - lowest_stat_value;
    if (value > highest_graded_stat_value) return stat_index_count - 1;
    return (value - last_whole_stat_value) / 10 + last_whole_stat_value - lowest_stat_value;
}

/// The heaviest weapon or launcher that can be held well, in pounds, by strength.
inline constexpr StatTable strength_hold_table = {
    4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 33,
    34, 35, 37, 40, 44, 48, 50, 52, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74};

/// The force behind blows, throws and bashes, by strength. It is shorter than the others: use `entry_or_last`.
inline constexpr std::array<std::int16_t, 38> strength_reach_table = {
    3,  4,  5,  6,  7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  20,  30,  40,  50,
    60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240};

/// Hit points per four levels, by constitution.
inline constexpr StatTable constitution_hp_table = {-16, -14, -12, -10, -8, -6, -4, -2, 0,  0,  0,  1,  1,  2,  3,
                                                    4,   5,   6,   7,   8,  9,  10, 11, 12, 13, 14, 15, 17, 19, 21,
                                                    23,  25,  27,  29,  31, 33, 35, 37, 39, 42, 45, 48, 51, 54, 57,
                                                    60,  63,  66,  69,  72, 75, 78, 81, 85, 89, 94, 99, 104};

/// The bonus to hit, by dexterity and by strength, and the bonus to damage by strength.
inline constexpr StatTable dexterity_to_hit_table = {
    -3, -2, -2, -1, -1, 0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  3,  3,  3,  3,  3,  4,  4,  4,  4,  5,  6,  7,  8,  9,
    9,  10, 11, 12, 13, 14, 15, 15, 16, 16, 17, 17, 18, 18, 19, 19, 20, 20, 21, 21, 22, 22, 23, 23, 24, 24, 25, 25, 25};
inline constexpr StatTable strength_to_hit_table = {
    -3, -2, -1, -1, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  1,  1,  2,  3,  4,  5,  6,  7,  8,
    9,  10, 11, 12, 13, 14, 15, 15, 16, 16, 16, 16, 16, 17, 17, 17, 17, 18, 18, 18, 18, 19, 19, 19, 19, 20, 20, 20, 20};
inline constexpr StatTable strength_to_dam_table = {
    -2, -2, -1, -1, 0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  2,  2,  3,  3,  3,  3,  3,  4,  5,  5,  6,  7,  8,  9,
    10, 11, 12, 13, 14, 15, 16, 18, 19, 19, 20, 20, 21, 21, 22, 22, 23, 23, 24, 24, 25, 25, 26, 26, 27, 27, 28, 30, 32};

/// The bonus to armour, by dexterity.
inline constexpr StatTable dexterity_armour_table = {
    -4, -3, -2, -1, 0,  0,  0,  0,  0,  0,  0,  0,  1,  1,  1,  2,  2,  2,  2,  2,  3,  3,  3,  4,  5,  6,  7,  8,  9,
    9,  10, 11, 12, 13, 14, 15, 15, 16, 16, 17, 17, 18, 18, 19, 19, 20, 20, 21, 21, 22, 22, 23, 23, 24, 24, 25, 25, 26};
