#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The menu of looks: it loads and writes them, edits them by number or in the browsers, and resets them.
void visuals_command();
/// The menu of the sixteen colours of the palette.
void colors_command();

/// Asks on `row` for the name of a preference file of the user folder, offering the character's own.
std::optional<std::string> ask_pref_file_name(int row);

/// The visuals menu, with the command that is under way at its foot.
void draw_visuals_menu(std::optional<std::string_view> command);
