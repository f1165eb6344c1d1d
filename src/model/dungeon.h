#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/flags.h"
#include "model/dungeon_id.h"
#include "model/info_table.h"
#include "model/race.h"
#include "model/terrain.h"
#include "model/trait_levels.h"

enum class DungeonFlag : std::uint32_t {
    winner = 1U << 0,
    maze = 1U << 1,
    smallest = 1U << 2,
    beginner = 1U << 3,
    big = 1U << 4,
    no_doors = 1U << 5,
    water_river = 1U << 6,
    lava_river = 1U << 7,
    curtain = 1U << 8,
    glass_door = 1U << 9,
    cave = 1U << 10,
    cavern = 1U << 11,
    poison_river = 1U << 12,
    acid_river = 1U << 13,
    forget = 1U << 16,
    lake_water = 1U << 17,
    lake_lava = 1U << 18,
    lake_rubble = 1U << 19,
    lake_tree = 1U << 20,
    no_vault = 1U << 21,
    arena = 1U << 22,
    destroy = 1U << 23,
    glass_room = 1U << 24,
    no_cave = 1U << 25,
    no_magic = 1U << 26,
    no_melee = 1U << 27,
    chameleon = 1U << 28,
    darkness = 1U << 29,
    lake_poison = 1U << 30,
    lake_acid = 1U << 31,
};
FLAG_ENUM(DungeonFlag);

/// One part of a dungeon's floor or rock.
struct FeatureShare {
    FeatureId feature = 0;
    std::uint8_t percent = 0;
};

/// A hand-drawn floor that may replace a generated one.
struct FixedLayout {
    std::int32_t min_depth = 0; ///< 0 in a free entry.
    std::int32_t max_depth = 0;
    std::int32_t layout = 0; ///< Its section of the quest file.
    std::int32_t chance = 0;
};

struct Dungeon {
    std::string name;
    std::string text;
    std::uint8_t wild_y = 0;
    std::uint8_t wild_x = 0;
    std::array<FeatureShare, 3> floor_features{};
    std::array<FeatureShare, 3> fill_features{};
    FeatureId wall_feature_1 = 0;
    FeatureId wall_feature_2 = 0;
    FeatureId stream_1 = 0;
    FeatureId stream_2 = 0;
    std::int16_t min_depth = 0;
    std::int16_t max_depth = 0; ///< 0: the dungeon has no entrance.
    std::uint8_t w_byte_1 = 0;
    std::uint16_t pit_types = 0;
    std::uint16_t nest_types = 0;
    std::uint8_t w_byte_2 = 0;
    std::int32_t w_value_1 = 0; ///< Monsters on a floor of full size.
    std::int32_t w_value_2 = 0; ///< Game turns for each new monster.
    Flags<DungeonFlag> flags;
    trait_level_table trait_levels;
    std::array<char, 8> y_code{};
    std::int32_t final_object = 0;
    std::int32_t final_artifact = 0;
    std::int32_t final_guardian = 0;
    std::uint8_t monster_div = 0; ///< The weight, in sixty-fourths, of species that the flags refuse.
    std::int32_t l_value = 0;     ///< Chooses between the two tunnel diggers.
    std::int32_t w_value_4 = 0;   ///< Cap on the percent chance of a great object.
    std::int32_t w_value_3 = 0;   ///< Cap on the percent chance of a good object.
    std::array<std::int32_t, race_count> race_values{};
    std::array<FixedLayout, 30> layouts{};

    bool has(Flags<DungeonFlag> any_of) const { return flags.has(any_of); }
};

inline InfoTable<Dungeon> d_info;

/// The deepest level that the player has reached in each dungeon.
inline std::vector<std::int16_t> deepest_level;
