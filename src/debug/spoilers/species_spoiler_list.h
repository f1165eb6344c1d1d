#pragma once

#include <vector>

struct Species;

/// Every named species but row 0, by level, then experience, then number.
std::vector<int> species_in_spoiler_order();

/// Lower level, then lower experience, then lower number.
bool species_spoiler_before(int a, int b);

/// The race or the class is chosen when a member is born.
bool has_variable_race(const Species& species);
