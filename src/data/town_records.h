#pragma once

#include <string_view>

#include "data/parse_error.h"

void alloc_town_array();
void clear_building_records();
void init_quest_array();

/// Carries out a "B:" line of a map file.
ParseError parse_building_line(std::string_view line);

/// Carries out a "Q:" line of a map file, as far as `map_file_mode` allows.
ParseError parse_quest_line(std::string_view line);
