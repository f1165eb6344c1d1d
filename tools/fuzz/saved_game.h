#pragma once

#include <string>

struct saved_floor_record;

// A game saved with a kept floor beside it, for the readers of the savefile, its floors and the reload record.

/// Makes and saves the game; gives the record of the floor underfoot, which the savefile holds.
saved_floor_record& set_up_saved_game();

/// Puts back the savefile as it was saved, and takes the kept floors' files and the reload record away.
void put_back_saved_game();

/// Loads the savefile as a process that has just started does. False when it was refused; a refusal must say why.
bool load_as_at_start();

/// A fault when the lists and the grid disagree.
void check_the_loaded_game();
