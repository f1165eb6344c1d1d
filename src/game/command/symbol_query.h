#pragma once

#include <string_view>

/// What species are sorted by. Each key falls back on the one before it.
enum class SpeciesSortKey {
    none = 0, ///< By number alone.
    experience = 1,
    level = 2,
    total_kills = 3,
    kills = 4,
};

/// An order for `sort_with_hooks`: true when species `a` may stay before `b`.
bool species_list_compare_hook(SpeciesSortKey key, int a, int b);

/// What a map symbol stands for; empty for one that has no meaning.
std::string_view symbol_explanation(char symbol);

void query_symbol_command();
