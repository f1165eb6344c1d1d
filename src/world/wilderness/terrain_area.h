#pragma once

/// Run once at start-up, after the fixed features are known.
void init_terrain_height_table();
