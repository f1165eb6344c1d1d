#pragma once

struct creature_record;

/// Builds the floor for the place that the game is in, as often as it takes.
void generate_floor();

/// One try at it. A build that fails or overfills a list is reported, and leaves no objects or monsters behind.
bool try_generate_floor();

/// Empties the grid, its engravings and the object and monster lists.
void wipe_floor(creature_record& creature);

/// Clears the building marks and, in a dungeon, marks every inner grid as unsafe.
void finish_level_flags();

/// Lets glowing terrain light the grids around it.
void spread_feature_glow();

/// Puts the player on a random grid; false if none was found.
bool choose_player_start_grid();
