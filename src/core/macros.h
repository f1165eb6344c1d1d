#pragma once

#include <span>
#include <string>
#include <string_view>

/// Typing the keys of `pattern` types those of `action` in their place.
struct Macro {
    std::string pattern;
    std::string action;
};

inline constexpr int max_macros = 256;

/// All macros, oldest first.
std::span<const Macro> macro_table();

/// Adds a macro, or replaces the action of the one with this pattern.
/// False for an empty pattern, and for a new one when the table is full.
bool add_macro(std::string_view pattern, std::string_view action);

void clear_macros();

/// The macro with exactly this pattern, or null.
const Macro* find_macro_by_pattern(std::string_view keys);
/// Whether more keys could still complete a pattern.
bool macro_pattern_continues(std::string_view keys);
/// The macro with the longest pattern that `keys` begin with, or null.
const Macro* find_longest_macro(std::string_view keys);
