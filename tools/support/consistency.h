#pragma once

#include <string>
#include <vector>

/// What is at odds between the grid, the monster list, the object list, the piles and the carried weights, one line
/// for each fault. It holds between any two game turns that there is none.
std::vector<std::string> find_inconsistencies();
