#pragma once

/// True when the floor has a staircase but a player who can neither dig nor fly cannot walk to any from his grid.
bool start_is_shut_in();

/// Puts the player on a random start grid of the floor, as on arriving through the rock, and draws it again while
/// he could not walk from it to a staircase.
void choose_arrival_grid();
