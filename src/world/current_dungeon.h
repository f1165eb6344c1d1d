#pragma once

#include <array>

#include "core/random.h"
#include "model/dungeon.h"
#include "model/location.h"

inline const Dungeon& current_dungeon() {
    return d_info[dungeon_type];
}

inline bool dungeon_has(Flags<DungeonFlag> any_of) {
    return current_dungeon().has(any_of);
}

/// One slot for each percent of a dungeon's floor or rock.
using FeatureTable = std::array<FeatureId, 100>;

inline FeatureTable floor_feature_table{};
inline FeatureTable fill_wall_table{};
inline FeatureId outer_wall_feature = 0;
inline FeatureId inner_wall_feature = 0;
inline FeatureId solid_wall_feature = 0;

/// Shares beyond 100 percent are cut off; whatever they leave goes to the last one.
void fill_feature_table(const std::array<FeatureShare, 3>& shares, FeatureTable& table);

/// Fills the tables and walls above from a row of `d_info`.
void select_dungeon_features(int dungeon);

inline FeatureId random_floor_feature() {
    return random_choice(floor_feature_table);
}

inline FeatureId random_fill_wall_feature() {
    return random_choice(fill_wall_table);
}
