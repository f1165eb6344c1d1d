#pragma once

#include <string_view>

void macro_command();

/// Runs one preference command that the player types.
void pref_line_command();

/// Append the macros, or the keymaps of the current key set, to a preference file of the user directory as a marked
/// block; 0, or -1 when the file could not be written.
int dump_macros(std::string_view name);
int dump_keymaps(std::string_view name);
