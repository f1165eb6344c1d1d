#pragma once

#include <string>
#include <string_view>

// The expressions of "?:" lines, such as "[AND [EQU $CLASS Mage] [GEQ $LEVEL 10]]". Each function gives the value of
// the expression at the start of `text`. A condition is false exactly when that is "0".

std::string evaluate_pref_expression(std::string_view text);
std::string evaluate_map_expression(std::string_view text);
