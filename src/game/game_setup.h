#pragma once

/// Sets every option variable from its saved bit.
void apply_option_bits();

/// The user's own preference files and the pickup rules.
void load_startup_pref_files();
/// The files named after the character's race, class, name and realms, and the pickup rules, which may be its own.
void load_character_pref_files();

void reset_world_for_new_game();
void clear_kind_knowledge();
