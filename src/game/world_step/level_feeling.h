#pragma once

void update_level_feeling();

/// From 1 (special) and 2 (deadly) to 10 (dull); 0 on the surface.
int rate_level_feeling();

/// The level of such a quest tells its feeling on arrival and is never rated.
bool quest_has_own_feeling(int quest);
