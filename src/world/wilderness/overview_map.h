#pragma once

struct creature_record;

/// Enters or leaves the overview map. True when the player leaves the floor.
bool toggle_overview_map(creature_record& creature);
