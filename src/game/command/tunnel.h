#pragma once

#include "model/pos.h"

/// True when the digging may go on.
bool tunnel_at(Pos pos);

void tunnel_command();

/// Attacks, opens, bashes, tunnels, closes or disarms, whichever fits the grid.
void alter_command();
