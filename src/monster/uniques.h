#pragma once

#include <vector>

#include "model/creature.h"

/// The persistent record of every unique species, in species order.
inline std::vector<creature_record> unique_creature_records;

inline int unique_creature_count() {
    return static_cast<int>(unique_creature_records.size());
}

/// Gives birth to every unique, once at the start of a new game.
void create_unique_creatures();

/// The persistent record of a species; null for one that is not unique.
creature_record* find_unique_creature(int species);
