#pragma once

#include "model/pos.h"

struct creature_record;

/// False on the surface and on protected quest levels.
bool obliterate_area(creature_record& caster, Pos centre, int radius, bool while_building = false);

void invoke_void(creature_record& creature);
bool disintegrate_all_walls_on_floor(creature_record& creature);
