#pragma once

#include <array>
#include <cstdint>

struct creature_record;

inline constexpr int max_experience = 99'999'999;

/// Entry i is the experience needed for level i + 2, before the experience factor.
using ExperienceTable = std::array<std::int32_t, 60>;
inline constexpr ExperienceTable experience_table = {
    20,      45,      75,      100,     130,     180,     260,     360,     480,     630,     880,     1280,
    1700,    2200,    2800,    3600,    4600,    5800,    7200,    8800,    10600,   12600,   15000,   18000,
    22000,   27000,   35000,   50000,   75000,   100000,  150000,  200000,  275000,  350000,  450000,  550000,
    700000,  850000,  1000000, 1250000, 1500000, 1800000, 2100000, 2400000, 2700000, 3000000, 3300000, 3600000,
    3900000, 4300000, 4700000, 5100000, 5500000, 6000000, 6500000, 7000000, 7500000, 8000000, 8500000, 9000000};
inline constexpr ExperienceTable android_experience_table = {
    20,      50,      100,     170,     280,     430,     650,     950,     1400,    1850,    2300,    2900,
    3600,    4400,    5400,    6800,    8400,    10400,   12500,   17500,   25000,   35000,   50000,   75000,
    100000,  150000,  200000,  275000,  350000,  450000,  550000,  650000,  800000,  950000,  1100000, 1250000,
    1400000, 1550000, 1700000, 1900000, 2100000, 2300000, 2550000, 2800000, 3050000, 3300000, 3700000, 4100000,
    4500000, 5000000, 5500000, 6000000, 6500000, 7000000, 7500000, 8000000, 8500000, 9000000, 9500000, 10000000};

/// Set while a level is being gained, so that the new hit points and mana are announced.
inline bool level_up_notice = false;

/// The experience at which the creature leaves `level` for the next.
std::int64_t experience_to_pass_level(const creature_record& creature, int level);

/// `fraction` is in units of 2^-32.
void gain_experience(creature_record& creature, std::int32_t points, std::uint32_t fraction = 0);
void lose_experience(creature_record& creature, std::int32_t amount);

/// A creature that holds its life resists `hold_chance` percent of the time, and otherwise loses only `held_amount`.
/// True when experience was lost.
bool drain_experience(creature_record& creature, std::int32_t amount, std::int32_t held_amount, int hold_chance);

/// True when there was drained experience to restore.
bool restore_experience_level(creature_record& creature);

/// Does nothing unless the creature is a living android.
void android_experience_from_equipment(creature_record& creature);

/// Gains and loses levels, with everything that follows, until the level fits the experience.
void check_experience_level(creature_record& creature);
/// Sets the level from the experience, and nothing else.
void recompute_level_quietly(creature_record& creature);
