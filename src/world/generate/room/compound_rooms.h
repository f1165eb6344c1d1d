#pragma once

// Rooms of two rectangles. Each is false when there is no space for it.

bool build_overlapping_rooms();
bool build_cross_room();

/// A room within a room, with a corridor all around it.
bool build_large_room();
