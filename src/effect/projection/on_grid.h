#pragma once

#include "model/effect_type.h"
#include "model/pos.h"

struct creature_record;

/// Applies an effect to the terrain of one grid. True when the player noticed.
bool project_on_grid(creature_record* caster, int distance, Pos pos, int damage, effect_type effect);

/// The shards of a mirror that has just been broken, credited to `breaker`.
void burst_mirror_shards(creature_record* breaker, Pos pos);

/// Whether a grid stays lit under darkness because it or a neighbour shows a glowing feature.
bool grid_is_near_glowing_feature(Pos pos);
