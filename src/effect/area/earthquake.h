#pragma once

#include "model/pos.h"

struct creature_record;

/// False on the surface and on protected quest levels. The player is in danger whoever the caster is.
bool quake_area(creature_record* caster, Pos centre, int radius);
