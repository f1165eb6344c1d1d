#pragma once

#include "model/pos.h"

/// Joins the rooms' centres in a ring of corridors, with doors. False when too many tunnels go astray.
bool connect_rooms();

/// Puts a door, by chance, where a corridor runs between two walls into a junction.
void maybe_junction_door(Pos pos);
