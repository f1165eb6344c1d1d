#pragma once

#include <vector>

#include "model/pos.h"
#include "model/terrain.h"

// What earthquakes, destruction and the void have in common.

/// The surface and the fixed quests cannot be reshaped.
bool floor_withstands_upheaval();

/// The inner grids within `radius`, row by row.
std::vector<Pos> grids_within(Pos centre, int radius);

/// The rock that fills a grid, for a roll from 0 to 99.
FeatureId fallen_rock(int roll);

/// Lights the mirrors among the grids, and those by glowing terrain.
void restore_natural_light(const std::vector<Pos>& grids);

/// Asks for the view, the light, the flow and the map to be worked out anew.
void request_updates_after_upheaval();
