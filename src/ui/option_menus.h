#pragma once

#include <string_view>

#include "model/option_table.h"

/// The options menu of the game and of the stores.
void options_command();

/// Browses and edits the options of one page of the option table.
void option_page_menu(OptionPage page, std::string_view title);

void cheat_options_page();
void autosave_options_page();

/// Assigns the views to the windows.
void window_flags_page();

/// The autosave interval that follows the current one in the cycle of choices.
int next_autosave_frequency();
