#pragma once

// Rooms shaped by the distance from their centre. Each is false when there is no space for it.

bool build_circular_room();

/// A warped round room, which may hold a guarded tomb.
bool build_crypt();
