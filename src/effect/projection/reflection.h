#pragma once

#include "model/pos.h"

/// Where a bolt flies that is turned back on `reflector`: a grid by `source` that it can reach, else `source`.
Pos reflected_aim(Pos reflector, Pos source);

/// A grid of the three rows and three columns that begin at `corner`.
Pos scattered_aim(Pos corner);
