#pragma once

#include <cstdint>
#include <vector>

// Lists of species, object kinds and terrain by group, where the player can look at an entry and change how it is
// drawn. Opened on one entry, a browser edits that entry's look and ends with the edit.

enum class BrowseMode : std::uint8_t { viewing = 0, visual = 1 };

/// An entry number that opens the browser on its whole list.
inline constexpr int browse_all = -1;

/// `changed` is set when a look was changed.
void known_species_browser(bool& changed, BrowseMode mode, int species);
void known_objects_browser(bool& changed, BrowseMode mode, int kind);
void feature_symbols_browser(bool& changed, BrowseMode mode, int feature, int lighting);

/// How the collectors choose their entries.
enum class CollectFlag : std::uint8_t {
    first_only = 0x1, ///< Stop at the first entry: is the group empty?
    everything = 0x2, ///< Take every entry, known or not.
};

std::vector<int> collect_species_in_group(int group, std::uint8_t flags);
std::vector<int> collect_kinds_in_group(int group, std::uint8_t flags);
std::vector<int> collect_features(std::uint8_t flags);

/// Within a group: less experience first, then the common before the unique, then by number.
bool species_group_compare_hook(int a, int b);
