#pragma once

#include "model/game_run.h"

/// Deals out the flavours, and makes the kinds without one aware. Runs before any object is described.
void init_flavours();
