#pragma once

/// Browses the species of a symbol or name; true when the lore of one was revealed.
bool building_species_lookup();

// The species whose lore was last revealed: the key that listed it and its place in the list, where the next
// lookup by the same key starts.
inline int lookup_last_key = 0;
inline int lookup_last_index = 0;
