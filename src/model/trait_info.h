#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/info_table.h"
#include "model/stat.h"

/// The names of a trait and what it adds to its bearer.
struct TraitInfo {
    std::string symbol_name; ///< Its keyword in trait lists.
    std::string name;
    std::string e_name;
    std::uint8_t spell = 0; ///< Non-zero for a power that monsters cast.
    StatValues stat_mods{};
    /// Disarming, devices, toughness, evasion, willpower, stealth, SRH, FOS, melee, shooting, and two that stay 0.
    std::array<std::int16_t, 12> skill_mods{};
    std::int16_t infra = 0;
    std::int16_t hit_die_mod = 0;
    std::int16_t exp_mod = 0;
    std::int16_t speed_mod = 0;
    std::string text;
    std::string e_text;
};

inline InfoTable<TraitInfo> creature_flag_info;
