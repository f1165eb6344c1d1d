#pragma once

#include "model/placement_mode.h"
#include "model/pos.h"
#include "object/make/make_mode.h"

/// How the guards of a vault are placed, unless they are to stand alone.
inline constexpr placement_mode sleeping_group = Placement::may_sleep | Placement::group;

// A random monster or object from `extra_levels` below this floor.
void place_deep_monster(Pos pos, int extra_levels, placement_mode mode = sleeping_group);
void place_deep_object(Pos pos, int extra_levels, MakeModes mode = {});

/// By even and separate chances, a monster and an object that are a little out of depth.
void place_minor_hoard(Pos pos);

/// Stocks a generated vault, most richly in its middle. `difficulty` runs from 1, easy, to 10.
void fill_treasure(Area box, int difficulty);

/// Each of the `count` passes makes nine tries on and around `centre`, so it may place up to nine monsters.
void place_vault_monsters(int count, Pos centre);

/// Scatters objects and gold near `centre`.
void place_vault_objects(Pos centre, int count);

/// Hides one trap at most `spread` rows and columns from `centre`.
void place_vault_trap(Pos centre, Pos spread);
