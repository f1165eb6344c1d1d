#pragma once

#include <cstdint>
#include <optional>

#include "model/floor_change_mode.h"
#include "model/pos.h"
#include "model/saved_floor.h"
#include "model/terrain.h"

// Staircases, and the links between saved floors that they stand for.

enum class StairWay { up, down };

constexpr StairWay opposite_of(StairWay way) {
    return way == StairWay::up ? StairWay::down : StairWay::up;
}

/// The way that the pending floor change goes, if it is one that climbs or descends.
inline std::optional<StairWay> floor_change_way() {
    if (floor_change_mode.has(FloorChange::up)) return StairWay::up;
    if (floor_change_mode.has(FloorChange::down)) return StairWay::down;
    return std::nullopt;
}

/// The id of the floor above or below an entry.
inline std::int16_t& linked_floor_id(saved_floor_record& entry, StairWay way) {
    return way == StairWay::up ? entry.upper_floor_id : entry.lower_floor_id;
}

/// On a feature with `Terrain::special`, a cell's `special` names a dungeon, town or quest instead of a floor.
bool can_link_to_floor(Pos pos);

FeatureId staircase_feature(StairWay way, bool shaft);
