#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/colour.h"
#include "data/condition.h"

/// The colour of an object's line in a list, by tval.
inline std::array<Colour, 128> tval_colours{};

/// The looks of the pieces of bolts and balls.
inline std::array<Colour, 256> misc_symbol_colours{};
inline std::array<char, 256> misc_symbol_chars{};

/// The decoded action of the last "A:" line, which the next macro or keymap takes.
inline std::string pending_action_text;

enum class PrefFileMode {
    plain = 0,
    pickup_rules = 1, ///< A line that is no command is a pickup rule.
    history = 2,
};

enum class PrefResult {
    system_copy_only = -2, ///< The file was read from the pref directory, and the user has none.
    missing = -1,
    ok = 0,
    bad_line = 1,
};

/// Carries out one command line; false when it is malformed or names nothing.
bool process_pref_command(std::string_view line);

PrefResult run_pref_file(const std::string& path, PrefFileMode mode = PrefFileMode::plain);

/// Runs the file of that name from the pref directory, then from the user directory.
PrefResult load_pref_file_by_name(std::string_view name);

/// These two run a file of the user directory.
PrefResult run_pickup_rule_pref_file(std::string_view name);
PrefResult run_history_pref_file(std::string_view name);
