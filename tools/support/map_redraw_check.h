#pragma once

#include <string>
#include <vector>

class ScriptedTerminal;

/// Where the map part of the main screen, as its window shows it, differs from what a full redraw of the main screen
/// would draw there: a line with the count, then one for each of the first few cells. Nothing while the map is not
/// on the screen. The redraw is undone and leaves the game and its random draws as they were.
std::vector<std::string> map_redraw_faults(ScriptedTerminal& screen);
