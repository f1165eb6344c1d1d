/*
 * Stores the macros and matches typed keys against their patterns. The set of first keys lets a
 * search end early, so it must change together with the table, as adding and clearing do. The
 * lookups return pointers into the vector, which adding or clearing macros can invalidate.
 */
#include "core/macros.h"

#include <algorithm>
#include <bitset>
#include <vector>

namespace {

std::vector<Macro> macros;
/// Spares ordinary keys a search of the table.
std::bitset<256> macro_first_keys;

/// The macros worth searching for keys that begin like these.
std::span<Macro> candidates_for(std::string_view keys) {
    return !keys.empty() && macro_first_keys[keys.front()] ? std::span(macros) : std::span<Macro>();
}

Macro* find_exact(std::string_view keys) {
    for (Macro& macro : candidates_for(keys)) {
        if (macro.pattern == keys) return &macro;
    }
    return nullptr;
}

} // namespace

std::span<const Macro> macro_table() {
    return macros;
}

bool add_macro(std::string_view pattern, std::string_view action) {
    if (Macro* macro = find_exact(pattern)) {
        macro->action = action;
        return true;
    }
    // Tested after the replacement, so a full table still takes a new action for a known pattern.
    if (pattern.empty() || std::ssize(macros) == max_macros) return false;
    macro_first_keys.set(pattern.front());
    macros.push_back({std::string(pattern), std::string(action)});
    return true;
}

void clear_macros() {
    macros.clear();
    macro_first_keys.reset();
}

const Macro* find_macro_by_pattern(std::string_view keys) {
    return find_exact(keys);
}

bool macro_pattern_continues(std::string_view keys) {
    return std::ranges::any_of(candidates_for(keys), [keys](const Macro& macro) {
        // Only longer patterns count: "ab" continues "a", but not "ab" itself.
        return macro.pattern.size() > keys.size() && macro.pattern.starts_with(keys);
    });
}

const Macro* find_longest_macro(std::string_view keys) {
    const Macro* longest = nullptr;
    for (const Macro& macro : candidates_for(keys)) {
        if (!keys.starts_with(macro.pattern)) continue;
        // For "abc", the pattern "ab" beats "a".
        if (longest == nullptr || macro.pattern.size() >= longest->pattern.size()) longest = &macro;
    }
    return longest;
}
