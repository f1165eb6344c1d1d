#pragma once

#include <string_view>

/// Writes the dump under this name in the user directory; false on failure or when the player declines.
bool save_character_dump_file(std::string_view file_name);
