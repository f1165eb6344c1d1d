#pragma once

#include "model/pos.h"

/// The most damage that counts toward throwing a rider.
inline constexpr int max_unseating_damage = 200;

/// What the handlers report back to the projection that called them. A nested projection keeps its own.
struct ProjectionTally {
    int monsters_hit_count = 0;
    Pos last_hit;
    int mount_damage_taken = 0;
    int rider_damage_taken = 0;
};

inline ProjectionTally projection_tally;

/// Shows the recall and the health bar of the monster that was hit, if it was the only one.
void track_single_monster_hit();
