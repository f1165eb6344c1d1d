#pragma once

#include "model/pos.h"

struct creature_record;
struct grid_cell;

/// The grid is in view and lit, and the viewer is not blind.
bool player_sees_grid(const creature_record& viewer, Pos pos);

/// The player does not see the grid that the creature stands on.
bool creature_grid_unseen(const creature_record& creature);

/// There is light enough on a cell for the viewer, whichever side of a wall it falls on. Blindness is not tested.
bool is_lit_for(const creature_record& viewer, const grid_cell& cell);

/// The floor in front of a wall, on the viewer's side, glows.
bool wall_lit_from_viewer_side(const creature_record& viewer, Pos pos);

/// Marks the objects and the terrain that the viewer sees on a grid.
void memorize_grid(const creature_record& viewer, Pos pos);

/// Updates the monster on a grid, then memorises and redraws the grid.
void refresh_grid(const creature_record& viewer, Pos pos);

/// Refreshes the walls whose lighting depends on `pos`, after its glow or its transparency changed.
void refresh_grids_beyond(const creature_record& viewer, Pos pos);

/// Forgets the player's light, the field of view and the monsters' light.
void forget_view_and_light();

/// Ends the creature's hiding in shadows if its grid glows.
void end_hiding_on_glowing_grid(creature_record& creature);
