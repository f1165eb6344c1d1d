#pragma once

#include <string_view>

#include "model/option_table.h"

void options_command();
void option_page_menu(OptionPage page, std::string_view title);
