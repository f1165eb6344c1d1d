#pragma once

#include <array>
#include <cstdint>

#include "model/info_table.h"

/// The proficiencies that a class starts with and can reach.
struct ClassSkills {
    /// By weapon tval, counted from the launchers, and by sval.
    using Weapons = std::array<std::array<std::int16_t, 64>, 5>;

    Weapons weapon_start{};
    Weapons weapon_max{};
    std::array<std::int16_t, 10> skill_start{};
    std::array<std::int16_t, 10> skill_max{};
};

/// Indexed by `Class`.
inline InfoTable<ClassSkills> s_info;
