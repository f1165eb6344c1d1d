#pragma once

void tunnel_command();

/// Attacks, opens, bashes, tunnels, closes or disarms, whichever fits the grid.
void alter_command();
