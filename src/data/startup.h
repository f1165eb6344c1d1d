#pragma once

#include <string_view>

/// Sets `lib_dir`, which must end with the path separator, and the paths of its folders.
void init_directory_paths(std::string_view library_path);

/// Shows the title screen and loads everything that a game needs. Any failure ends the program.
void init_game_data();

/// Sizes the lists that hold a floor, and sets the defaults of the options and sub-windows.
void init_world_arrays();

/// Tells the player that the library is missing or broken, and ends the program.
[[noreturn]] void fatal_startup_failure(std::string_view message);
