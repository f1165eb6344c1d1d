#pragma once

#include "core/colour.h"
#include "model/pos.h"

struct creature_record;

/// Draws a grid, if it is on the panel.
void redraw_grid(const creature_record& viewer, Pos pos);

/// Draws a character over a grid, if it is on the panel.
void print_at_grid(const creature_record& viewer, Pos pos, Colour colour, char symbol);

int panel_column_on_screen(int x);
void move_cursor_to_grid(Pos pos);

/// Asks for the panel and the map windows to be redrawn at the next opportunity.
void request_map_redraw();

void draw_dungeon_panel(const creature_record& viewer);

/// Fills the current terminal with the player's surroundings.
void draw_local_map_window();

/// Shows the path of a projection from the viewer through `target`.
void draw_target_path(creature_record& viewer, Pos target);
