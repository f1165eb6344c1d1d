#pragma once

#include "model/pos.h"
#include "model/terrain.h"

struct creature_record;

/// What a feature becomes when `action` is done to it; itself if the action does nothing.
FeatureId feature_after_action(int feature, Terrain action);

/// Turns a stand-in for the current dungeon's floor, wall or streamer into the real feature.
FeatureId resolve_convert_feature(int feature);

/// Once the floor is in play, this also keeps view, light, memory and the map right.
void set_grid_feature(creature_record& viewer, int feature, Pos pos);

/// Does an action to a grid, which may leave treasure or shatter glass.
void alter_grid_by_action(Pos pos, Terrain action);

/// Takes a mirror, glyph or rune off a grid.
void remove_placed_feature(creature_record& viewer, Pos pos);
