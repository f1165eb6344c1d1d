#pragma once

struct creature_record;

/// One world step on a tile of the Pattern. False when the player stands elsewhere.
bool walk_pattern_effects(creature_record& player);
