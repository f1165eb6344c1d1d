#pragma once

#include <vector>

#include "model/pos.h"

/// Scratch space for work on many grids. Whoever fills it empties it again.
inline std::vector<Pos> temp_grid_list;
