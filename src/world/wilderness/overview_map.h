#pragma once

struct creature_record;

/// Makes the floor a map of the wilderness, one grid for each square.
void build_overview_map();

/// Enters or leaves the overview map. True when the player leaves the floor.
bool toggle_overview_map(creature_record& creature);
