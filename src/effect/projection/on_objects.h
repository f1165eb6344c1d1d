#pragma once

#include "model/effect_type.h"
#include "model/pos.h"

struct creature_record;

/// Applies an effect to the objects lying on one grid. True when the player noticed.
bool project_on_objects(creature_record* caster, Pos pos, effect_type effect);
