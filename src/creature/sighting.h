#pragma once

#include <string_view>

struct creature_record;

/// Whether a message about the creature is shown: it is the player or visible, and in view if the options ask for that.
bool passes_sighting_test(const creature_record& creature);

/// Shows a text if the creature passes the sighting test.
void show_if_sighted(const creature_record& creature, std::string_view text);

/// The same for a format in which "%s" stands for the creature.
void show_named_if_sighted(const creature_record& creature, std::string_view format);
