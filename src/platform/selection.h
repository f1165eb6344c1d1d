#pragma once

#include <string>

struct terminal;

// A drag over the main window selects a rectangle of cells, whose text goes to the clipboard.

struct CellPoint {
    int x = 0;
    int y = 0;
};

struct Selection {
    bool active = false;
    bool drawn = false;
    CellPoint anchor;
    CellPoint end;
};
inline Selection selection;

/// The text of a rectangle of the terminal: whole characters only, 127 as "#", an empty cell as a space, and
/// CR LF after each row when there is more than one.
std::string selection_text(const terminal& term, CellPoint a, CellPoint b);

void begin_selection(int pixel_x, int pixel_y);
void extend_selection(int pixel_x, int pixel_y);
/// Copies the selection to the clipboard, when one was begun.
void finish_selection();
