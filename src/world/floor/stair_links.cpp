/*
 * Picks the staircase terrain for a way, deriving a shaft from the plain stair, and tests whether
 * a cell may link floors.
 */
#include "world/floor/stair_links.h"

#include "model/fixed_features.h"
#include "world/feature_change.h"
#include "world/grid_terrain.h"

bool can_link_to_floor(Pos pos) {
    return !grid_has(pos, Terrain::special);
}

FeatureId staircase_feature(StairWay way, bool shaft) {
    const FeatureId stairs = way == StairWay::up ? terrain_up_stair : terrain_down_stair;
    return shaft ? feature_after_action(stairs, Terrain::shaft) : stairs;
}
