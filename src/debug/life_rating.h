#pragma once

struct creature_record;

/// Rolls the hit-point table anew; with `show` the new life rating is told.
void reroll_life_rating(creature_record& creature, bool show);
