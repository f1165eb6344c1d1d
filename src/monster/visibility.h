#pragma once

struct creature_record;

/// Recomputes what the viewer perceives of a monster; `full` measures the distance anew first.
void update_monster_view(creature_record& viewer, creature_record& monster, bool full);
void update_all_monster_views(bool full);
