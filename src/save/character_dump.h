#pragma once

#include <string_view>

class File;

/// Writes every section of the dump: the sheet, the last messages, the options, the history and the belongings.
void write_character_dump(File& file);

/// Writes the dump under this name in the user directory; false on failure or when the player declines.
bool save_character_dump_file(std::string_view file_name);
