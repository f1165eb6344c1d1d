#pragma once

#include "model/pos.h"

struct creature_record;

// Moving a cursor over the map, with the panel following it.

/// Draws the map anew after the panel has been moved.
void redraw_moved_panel(creature_record& viewer);

/// Brings the panel back to the viewer, and draws it.
void return_panel_to(creature_record& viewer);

Pos panel_middle();

/// Moves the cursor in a direction, by one grid or by half a panel. True when the panel was shifted.
bool move_map_cursor(Pos& cursor, int direction, bool far);

/// Twice the longer offset plus the shorter one: the measure by which the cursor finds the nearest grid.
int cursor_distance(Pos a, Pos b);

/// An order for `sort_with_hooks`: nearer to the player first.
bool target_distance_compare_hook(Pos a, Pos b);
