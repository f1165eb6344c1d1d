#pragma once

void update_level_feeling();

/// From 1 (special) and 2 (deadly) to 10 (dull); 0 on the surface.
int rate_level_feeling();
