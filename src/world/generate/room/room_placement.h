#pragma once

#include "world/generate/room/room_type.h"

/// Draws as many rooms as the floor's area pays for and builds those that fit. False when none did.
bool place_level_rooms();

bool build_room_of_type(RoomType type);
