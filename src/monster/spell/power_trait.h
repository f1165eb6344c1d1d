#pragma once

#include "model/monster_power.h"
#include "model/trait.h"

/// The power that a trait gives, or none.
constexpr MonsterPower power_of_trait(Trait trait) {
    if (trait == Trait::mut_short_teleport) return MonsterPower::short_teleport;
    const int number = index_of(trait) - first_monster_power_trait;
    return number >= 0 && number < monster_power_count ? static_cast<MonsterPower>(number) : MonsterPower::none;
}
