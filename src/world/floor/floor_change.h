#pragma once

#include "model/floor_change_mode.h"

/// Leaves the current floor as `floor_change_mode` says: takes the pets, sets the new depth, stores the floor.
void depart_floor();

/// Loads or generates the next floor and puts the player and the pets on it.
void enter_floor();
