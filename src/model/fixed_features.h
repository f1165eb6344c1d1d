/*
 * Holds feature numbers in mutable globals, so that other code can compare a grid's terrain with a
 * variable instead of a literal number. Being inline variables, they exist once for the whole
 * program, and a change made through one includer is seen by all. Each starts at 0, so until the
 * look-up has run they all compare equal and cannot tell one terrain from another. Doors are
 * grouped by kind in a table reached through `door_features`.
 */
#pragma once

#include <array>

#include "model/terrain.h"

// The features that the code asks for by tag, looked up once at start-up.
inline FeatureId terrain_none = 0;
inline FeatureId terrain_floor = 0;
inline FeatureId terrain_glyph = 0;
inline FeatureId terrain_explosive_rune = 0;
inline FeatureId terrain_mirror = 0;
inline FeatureId terrain_up_stair = 0;
inline FeatureId terrain_down_stair = 0;
inline FeatureId terrain_entrance = 0;
inline FeatureId terrain_trap_open = 0;
inline FeatureId terrain_trap_armageddon = 0;
inline FeatureId terrain_trap_piranha = 0;
inline FeatureId terrain_trap_acid_flow = 0;
inline FeatureId terrain_trap_poison_flow = 0;
inline FeatureId terrain_rubble = 0;
inline FeatureId terrain_magma_vein = 0;
inline FeatureId terrain_quartz_vein = 0;
inline FeatureId terrain_granite = 0;
inline FeatureId terrain_permanent = 0;
inline FeatureId terrain_glass_floor = 0;
inline FeatureId terrain_glass_wall = 0;
inline FeatureId terrain_permanent_glass_wall = 0;
inline FeatureId terrain_pattern_start = 0;
inline FeatureId terrain_pattern_1 = 0;
inline FeatureId terrain_pattern_2 = 0;
inline FeatureId terrain_pattern_3 = 0;
inline FeatureId terrain_pattern_4 = 0;
inline FeatureId terrain_pattern_end = 0;
inline FeatureId terrain_pattern_old = 0;
inline FeatureId terrain_pattern_exit = 0;
inline FeatureId terrain_pattern_corrupted = 0;
inline FeatureId terrain_black_market = 0;
inline FeatureId terrain_town = 0;
inline FeatureId terrain_deep_water = 0;
inline FeatureId terrain_shallow_water = 0;
inline FeatureId terrain_deep_lava = 0;
inline FeatureId terrain_shallow_lava = 0;
inline FeatureId terrain_deep_poison_swamp = 0;
inline FeatureId terrain_shallow_poison_swamp = 0;
inline FeatureId terrain_deep_acid_swamp = 0;
inline FeatureId terrain_shallow_acid_swamp = 0;
inline FeatureId terrain_dirt = 0;
inline FeatureId terrain_grass = 0;
inline FeatureId terrain_flower = 0;
inline FeatureId terrain_brake = 0;
inline FeatureId terrain_tree = 0;
inline FeatureId terrain_mountain = 0;
inline FeatureId terrain_swamp = 0;
inline FeatureId terrain_chaos_tainted = 0;
inline FeatureId terrain_undetected = 0;

// The values double as positions in `door_feature_set`, so they must stay contiguous from 0; a
// fourth kind needs a larger array there.
enum class DoorKind { plain = 0, glass = 1, curtain = 2 };

/// The features of one kind of door.
struct DoorFeatures {
    FeatureId open = 0;
    FeatureId broken = 0;
    FeatureId closed = 0;
    std::array<FeatureId, 8> locked{};
    // Must not exceed 8, the size of `locked`; the array itself cannot tell an unfilled entry from
    // feature 0.
    int locked_count = 0;
    std::array<FeatureId, 8> jammed{};
    int jammed_count = 0;
};

inline std::array<DoorFeatures, 3> door_feature_set;

// Returns a reference into the shared table, so writing through it changes that kind of door for
// everyone; `curtain`, with value 2, selects the last of the three entries.
inline DoorFeatures& door_features(DoorKind kind) {
    return door_feature_set[index_of(kind)];
}
