#pragma once

/// How choosy one pass of the compaction of the object or the monster list is. The first pass spares whatever is of
/// a level above 5 or lies within 95 grids of the player; each further pass reaches 5 levels higher and 5 grids
/// nearer, until distance protects nothing.
struct CompactionPass {
    static constexpr int first_level = 5;
    static constexpr int first_distance = 95;
    static constexpr int step = 5;
    /// The passes from which artifacts and quest monsters are no longer kept for sure.
    static constexpr int last_resort_distance = -4900;
    /// The chance that an entry which nothing else spares outlives a pass.
    static constexpr int survival_percent = 90;

    int level = first_level;
    int distance = first_distance;

    bool spares_level(int entry_level) const { return entry_level > level; }
    bool spares_distance(int from_player) const { return distance > 0 && from_player < distance; }
    bool keeps_the_precious() const { return distance > last_resort_distance; }

    void relax() {
        level += step;
        distance -= step;
    }
};
