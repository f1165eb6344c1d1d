#pragma once

#include "model/pos.h"

// Updates of the view and the light queue the grids that changed, and one pass afterwards draws them.

void note_grid_to_redraw(Pos pos);
void note_grid_to_memorise(Pos pos);
void redraw_noted_grids();
