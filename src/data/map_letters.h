#pragma once

#include <string_view>

#include "model/pos.h"

// What the characters of map rows stand for. A letter keeps its meaning from one file to the next.

/// Carries out the text of an "F:" line: "letter:terrain:cell info:monster:object:ego:artifact:trap:special".
void define_map_letter(std::string_view text);

/// Fills a grid with what the letter stands for.
void place_map_letter(char letter, Pos pos);
