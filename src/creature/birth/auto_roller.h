#pragma once

struct creature_record;

// The screens on which the player says which rolls will do. False means that the player wants to start again.
bool set_autoroller_stat_minimums(const creature_record& creature);
bool set_autoroller_body_limits(const creature_record& creature);
/// Puts the rollers back to accepting any roll, as they stand before the player first sets them.
void forget_autoroller_settings();

/// Rolls stats and background until they satisfy the auto-rollers that are switched on, or a key is pressed.
void run_auto_roller(creature_record& creature);
