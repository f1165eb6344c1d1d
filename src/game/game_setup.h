#pragma once

/// Sets every option variable from its saved bit.
void apply_option_bits();

void load_startup_pref_files();
void reset_world_for_new_game();
void clear_kind_knowledge();
