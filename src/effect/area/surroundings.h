/*
 * Declares the effects that reshape or disturb the grids around a creature or a point.
 */
#pragma once

#include "model/pos.h"

struct creature_record;

bool make_traps_around(Pos centre);
bool raise_stone_walls_around_player();
bool destroy_doors_around_player();
bool sleep_monsters_adjacent();
bool animate_dead_around(creature_record* caster, Pos centre);
bool crumble_nearby_walls(creature_record& creature);
