#pragma once

#include "model/object.h"
#include "model/pos.h"
#include "object/make/make_mode.h"

/// As a chance of breakage.
inline constexpr int never_breaks = -1;

/// Makes an object for `object_generation_level` on exactly this grid, if it is bare and can hold one.
void place_random_object(Pos pos, MakeModes mode = {});
void place_gold_at(Pos pos);

/// Drops a copy on the best grid near `pos`, unless it breaks (`chance` in percent; artifacts never do).
/// Gives its index in the object list; 0 when it broke, found no room or merged into a stack.
int drop_object_near(const object_record& object, int chance, Pos pos);

/// Makes `count` good or great objects and drops them near `pos`; `known` identifies them.
void drop_good_objects(int count, Pos pos, bool great, bool known);
