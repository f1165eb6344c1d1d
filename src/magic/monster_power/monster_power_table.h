#pragma once

#include <array>

#include "model/monster_power.h"
#include "model/stat.h"

/// What it takes to use one of the powers of monsters, as the Blue-Mage learns them and the Imitator repeats them.
struct monster_power_record {
    int level;
    int mana;
    int fail;             ///< The learner's base chance of failing.
    int imitation_damage; ///< The damage at which an imitation fails at its base chance; 0 when damage plays no part.
    int imitation_fail;
    Stat use_stat; ///< Whose table bounds the imitator's chance.
    const char* name;
};

/// In the order of the powers; the rows named "何か" stand for powers that nobody can use.
extern const std::array<monster_power_record, monster_power_count> monster_power_table;

inline const monster_power_record& monster_power_row(MonsterPower power) {
    return monster_power_table[index_of(power)];
}
