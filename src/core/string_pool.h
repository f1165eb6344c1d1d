#pragma once

#include <cstdint>
#include <string_view>

// Inscriptions, pet names and the like are stored once and referred to by index. Index 0 means no text.

/// Empties the pool.
void init_string_pool();

/// The index of this text, which is added if it is new. A full pool gives 1, the empty text.
std::uint16_t add_shared_string(std::string_view text);

/// The text, valid for the rest of the run; empty for index 0 and for an index that is not in use.
std::string_view get_shared_string(int index);
