#pragma once

/// Builds one of the dungeon's fixed layouts, or a cave level of a random size; false when that fails.
bool generate_dungeon_level();

/// Sizes the floor, and has the map panel placed afresh.
void set_floor_size(int height, int width);
