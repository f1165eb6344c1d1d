#pragma once

#include "model/pos.h"

struct creature_record;

/// Shows a square of the wilderness and those around it on the overview map.
void discover_wilderness_around(Pos square);

/// Makes the floor a map of the wilderness, one grid for each square.
void build_overview_map();

/// Enters or leaves the overview map. True when the player leaves the floor.
bool toggle_overview_map(creature_record& creature);
