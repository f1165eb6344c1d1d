/*
 * Keeps the monster egos in a global table indexed by row number, where number 0 stands for none.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/info_table.h"

struct MonsterEgo {
    std::string name;
    std::string e_name;
    std::array<std::int16_t, 6> s_values{};
};

namespace monster_ego_id {
inline constexpr int none = 0;
inline constexpr int size = 13;
} // namespace monster_ego_id

inline InfoTable<MonsterEgo> re_info;
