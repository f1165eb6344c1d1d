#pragma once

#include <optional>

#include "model/pos.h"

/// Reserves free blocks for a room of that size, walls included, and gives its centre, to which a tunnel will lead.
std::optional<Pos> find_room_space(int height, int width);

/// Whether a room may take these blocks.
bool fits_block_area(Area blocks);

/// Opens the rock of a box that lies across a passage, so that the room built in it does not cut that passage.
void check_room_boundary(Area box);
