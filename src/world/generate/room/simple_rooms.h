#pragma once

// Rooms of one rectangle. Each is false when there is no space for it.

bool build_simple_room();

/// An empty room but for one dreadful hidden trap near its middle.
bool build_trap_room();
