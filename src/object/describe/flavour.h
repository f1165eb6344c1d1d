#pragma once

/// Deals out the flavours by `flavour_seed`, and makes the kinds without one aware.
/// Runs before any object is described.
void init_flavours();
