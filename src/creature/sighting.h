#pragma once

struct creature_record;

/// Whether a message about the creature is shown: it is the player or visible, and in view if the options ask for that.
bool passes_sighting_test(const creature_record& creature);
