#pragma once

#include <cstdint>

#include "core/enum_array.h"
#include "model/terrain.h"
#include "model/wilderness.h"

/// What stands for each kind of land on the overview map.
inline EnumArray<WildernessTerrain, FeatureId, wilderness_terrain_count> terrain_main_feature{};

/// Run once at start-up, after the fixed features are known.
void init_terrain_height_table();

/// Gives the grids within the border of the largest floor, or only the four at their corners, the features of a kind
/// of land. The same seed always gives the same land.
void build_terrain_area(bool corner_only, WildernessTerrain kind, std::uint32_t seed);
