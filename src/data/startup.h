#pragma once

#include <string_view>

/// Shows the title screen and loads everything that a game needs. Any failure ends the program.
void init_game_data();

/// Sizes the lists that hold a floor, and sets the defaults of the options and sub-windows.
void init_world_arrays();

/// Tells the player that the library is missing or broken, and ends the program.
[[noreturn]] void fatal_startup_failure(std::string_view message);
