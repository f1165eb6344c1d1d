#pragma once

#include <string_view>

#include "core/colour.h"
#include "term/cell.h"

struct front_window;

// The drawing hooks of every window's terminal. Each draws on the window of the current terminal, in cells:
// cell (x, y) starts at the borders plus x tile widths and y tile heights.

void draw_text_hook(int x, int y, Colour colour, std::string_view text);
void draw_tiles_hook(int x, int y, TermCell cell);
void wipe_cells_hook(int x, int y, int count);
void draw_cursor_hook(int x, int y);
void draw_big_cursor_hook(int x, int y);

/// Blanks the whole cell area of the current terminal's window.
void clear_window_area();
/// Paints the part of a window's client area that lies beyond its cells, the right and bottom borders included,
/// in the background colour: what was drawn there before the window changed its size must not stay.
void clear_beyond_cells(const front_window& record, int client_width, int client_height);
/// Draws the whole floor in tiles, scaled to the main window, until a key is pressed.
void show_whole_map_scaled();
/// Inverts a rectangle of cells of a window.
void invert_selection_rect(front_window& record, int x, int y, int width, int height);

/// Installs the drawing and request hooks in a window's terminal.
void install_window_hooks(front_window& record);
