#pragma once

#include <string_view>

#include "model/trait_levels.h"

/// Adds the entries of a list such as "FLIES | BREATHES_FIRE[50%]:10:30" to a table: a keyword of
/// `creature_flag_info`, an optional chance, and the optional levels at which the trait is gained and lost.
void parse_trait_list(trait_level_table& table, std::string_view list);
