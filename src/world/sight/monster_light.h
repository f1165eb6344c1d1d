#pragma once

struct creature_record;

/// Recomputes the light and the darkness that monsters spread.
void update_monster_light(creature_record& viewer);
void forget_monster_lit_grids();
