#pragma once

struct creature_record;

// Each of these makes its choices in menus when `asking`, and at random otherwise.
// False means that the player wants to start again.

/// Gives the creature the races, sex, class, realms, patron and personality of its species, choosing what that
/// leaves open.
bool choose_identity(creature_record& creature, bool asking);

bool choose_starting_place(creature_record& creature, bool asking);
