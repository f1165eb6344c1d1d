#pragma once

#include <string_view>

#include "data/parse_error.h"
#include "model/wilderness.h"

/// Makes `wilderness_height` rows of `wilderness_width` empty squares.
void alloc_wilderness_map();

/// Gives every square a new seed, for a new game.
void seed_wilderness_squares();

/// Reads one "W:" line of the wilderness file. A map row is stored at `cursor`, which then moves down.
ParseError parse_wilderness_line(std::string_view line, Pos& cursor, int first_column, int column_end);

/// Reads the squares and the entrances afresh. Seeds and the player's knowledge stay.
void read_wilderness_file();

/// Whether the square has the entrance of a dungeon that the player may know of.
bool shows_entrance(const wilderness_square& square);
