/*
 * Spreads a dungeon's percentage shares over tables of a hundred slots, so that an even pick of a
 * slot follows the percentages, and sets its wall features.
 */
#include "world/current_dungeon.h"

#include <algorithm>

void fill_feature_table(const std::array<FeatureShare, 3>& shares, FeatureTable& table) {
    table.fill(shares.back().feature);
    auto slot = table.begin();
    // Shares of 60, 50 and 10 take 60, 40 and 0 slots, since each is cut to the room left.
    for (const FeatureShare& share : shares)
        slot = std::fill_n(slot, std::min<std::ptrdiff_t>(share.percent, table.end() - slot), share.feature);
}

void select_dungeon_features(int dungeon) {
    const Dungeon& row = d_info[dungeon];
    fill_feature_table(row.floor_features, floor_feature_table);
    fill_feature_table(row.fill_features, fill_wall_table);
    outer_wall_feature = solid_wall_feature = row.wall_feature_1;
    inner_wall_feature = row.wall_feature_2;
}
