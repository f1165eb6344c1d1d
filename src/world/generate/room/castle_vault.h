#pragma once

#include "model/pos.h"

/// Rooms within rooms; a large castle has a curtain wall and a keep.
void build_castle_vault(Pos centre, int height, int width);
