#pragma once

#include <string>

// What the front end tells the conditions of preference and map files about itself.
inline std::string system_name = "win";
inline std::string keyboard_name = "0";
/// "ascii" until a tile set is loaded, then "old" or "new".
inline std::string graf_name = "ascii";
inline bool monochrome_display = false;
