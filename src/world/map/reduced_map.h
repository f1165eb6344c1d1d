#pragma once

#include "model/pos.h"

/// Draws the whole floor, shrunk to the current terminal. Gives the screen row and column of the player.
Pos draw_reduced_map();

void view_map_command();
