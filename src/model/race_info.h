#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/body_sizes.h"
#include "model/info_table.h"
#include "model/race.h"
#include "model/stat.h"
#include "model/trait_levels.h"

/// A race. The pure values hold for a creature whose two races are the same; any other adds the mixed values of both.
struct RaceInfo {
    /// Disarming, devices, toughness, evasion, willpower, stealth, SRH, FOS, melee and shooting.
    using Skills = std::array<std::int16_t, 10>;

    std::string name;
    std::string e_name;
    std::string text;
    std::string e_text;
    /// Below `playable_cm_limit` the race is playable.
    std::uint8_t cm = 0;
    std::uint8_t sex_mask = 0; ///< Bit n allows sex n.
    StatValues pure_stats{};
    Skills pure_skills{};
    StatValues mixed_stats{};
    Skills mixed_skills{};
    std::int16_t hit_die_bonus = 0; ///< No column sets it.
    std::int16_t pure_exp = 0;
    std::int16_t mixed_exp = 0;
    std::int32_t age = 0;
    std::int32_t age_add = 0;
    BodySizes sizes;
    std::int16_t base_level = 0;
    std::int16_t base_divine_rank = 0;
    std::uint8_t infra = 0;
    trait_level_table pure_traits;
    trait_level_table mixed_traits;

    static constexpr std::uint8_t playable_cm_limit = 4;
    bool is_playable() const { return cm < playable_cm_limit; }
};

/// Indexed by `Race`.
inline InfoTable<RaceInfo> race_info;
