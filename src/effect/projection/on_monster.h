#pragma once

#include "model/effect_type.h"
#include "model/pos.h"

struct creature_record;

/// While set, the two companions of the artifact that calls them are not affected.
inline bool companions_spared = false;

/// Applies an effect to the monster on one grid. `caster_visible` lets messages name the caster.
/// True when the player noticed.
bool project_on_creature(creature_record* caster, int distance, Pos pos, int damage, effect_type effect,
                         projection_flags flags, bool caster_visible);
