#pragma once

#include "model/pos.h"

struct creature_record;

/// A species near the level of the given one, or the same when none fits.
int pick_polymorph_species(int species);

/// True when the monster on the grid became another. Either way it may have a new slot, or be gone.
bool polymorph_creature(creature_record* caster, Pos pos);
