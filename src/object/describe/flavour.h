#pragma once

#include <cstdint>

/// Decides which flavour hides which kind. It is set when a game starts and kept in the savefile.
inline std::uint32_t flavour_seed = 0;

/// Deals out the flavours, and makes the kinds without one aware. Runs before any object is described.
void init_flavours();
