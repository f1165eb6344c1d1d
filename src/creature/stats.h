#pragma once

#include <string>

#include "model/stat.h"

struct creature_record;

inline constexpr PerStat<const char*> stat_labels = {"腕力 :", "知能 :", "賢さ :", "器用 :", "耐久 :", "魅力 :"};
inline constexpr PerStat<const char*> reduced_stat_labels = {
    "腕力x:", "知能x:", "賢さx:", "器用x:", "耐久x:", "魅力x:"};

/// Six characters: "  18.0", "  18.1", "  ****".
std::string format_stat_value(int value);

/// Moves a value up or down by whole points of the stat scale.
constexpr int step_stat_value(int value, int steps) {
    constexpr int whole = last_whole_stat_value;
    for (; steps > 0; --steps) value += value < whole ? 1 : 10;
    for (; steps < 0 && value > lowest_stat_value; ++steps) {
        value = value >= whole + 10 ? value - 10 : value > whole ? whole : value - 1;
    }
    return value;
}

// These tell whether anything changed or was noticed.

/// A silent gain toward the stat's limit.
bool raise_stat_one_step(creature_record& creature, Stat stat);
/// A silent loss that grows with `amount` and ignores sustains.
bool reduce_stat_values(int amount, creature_record& creature, Stat stat, bool permanent);
/// The ordinary loss, with its message, unless the stat is sustained.
bool decrease_stat(creature_record& creature, Stat stat);
bool restore_stat(creature_record& creature, Stat stat);
/// Restores the stat and raises it, with a message.
bool increase_stat(creature_record& creature, Stat stat);
