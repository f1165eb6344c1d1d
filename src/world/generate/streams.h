#pragma once

#include "model/pos.h"
#include "model/terrain.h"

// Rivers and mineral veins, laid across a floor that already has its rooms.

enum class RiverKind { water, lava, poison, acid };

struct RiverFeatures {
    FeatureId deep = 0;
    FeatureId shallow = 0;
};

RiverFeatures river_features(RiverKind kind);

/// A river from an edge of the floor into its lower right quarter, where a tunnel will lead to it.
void place_random_river(RiverFeatures river);

/// A winding and sometimes branching line, deep for `width` grids to either side.
void draw_fractal_river(Pos from, Pos to, RiverFeatures river, int width);

/// A straight, ragged vein from the middle of the floor to its edge. One grid in `chance` shows treasure.
void place_streamer(FeatureId feature, int chance);
