#pragma once

#include <string_view>

struct creature_record;

void edit_history_profile(creature_record& creature);

/// Adds to the profile that is being read from a preference file; does nothing at other times.
void append_history_profile_line(std::string_view text);

/// Wraps a text into the creature's history lines.
void set_history_text(creature_record& creature, std::string_view text);
