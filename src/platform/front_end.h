#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {
class Host;
}

/// Runs the windowed game on a host: the windows, the game data, then the savefile of the command line or the
/// menu's New and Open. Never returns; the process ends through the quit hook.
[[noreturn]] void run_front_end(host::Host& host, const std::string& program_path, const std::string& savefile);

/// The quit hook once the windows exist: the farewell text in a box, the settings kept (unless this copy gives way
/// to another), and the end of the process, with code 1 after a text.
[[noreturn]] void quit_and_clean_up(std::optional<std::string_view> text);

/// The INI file beside the program: its name with the extension replaced, or ".INI" added when it has none.
std::string ini_path_for(std::string_view program_path);

/// Sets the library's paths beside the program and makes or requires its folders; ends the program when one
/// is missing.
void locate_lib_directories(std::string_view program_path);

bool is_plain_file(const std::string& path);
bool is_directory(const std::string& path);
/// Ends the program when the path is not a plain file.
void require_file(const std::string& path);

/// The text of a window's terminal in UTF-8, a line to a row, pictures as "?"; empty for a window without one.
std::string screen_utf8(int window);

/// Makes the eight windows and their terminals from the records and the INI file.
void create_windows();
