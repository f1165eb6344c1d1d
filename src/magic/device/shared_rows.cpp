#include "magic/device/shared_rows.h"

#include "core/random.h"
#include "creature/timed_effects.h"
#include "effect/detection.h"
#include "model/creature.h"
#include "model/location.h"
#include "monster/placement/summoning.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

bool blind_briefly(creature_record& creature) {
    if (creature.resists_blindness || creature.resists(Resist::dark)) return false;
    return set_timed_blind(creature, creature.timed_blind + 4 + random_below(5));
}

bool summon_in_waves(summon_type type, int sides) {
    creature_record& player = player_creature;
    bool appeared = false;
    for (int attempts = 0; attempts < roll_die(sides); ++attempts) {
        const placement_mode mode = Placement::group | Placement::never_pet | Placement::allow_unique;
        if (summon_by_type(nullptr, player.pos(), current_level, type, mode)) appeared = true;
    }
    return appeared;
}

Pos random_open_grid_near(const creature_record& creature) {
    constexpr int draws = 1000;
    Pos pos = random_grid_near(creature.pos(), 4);
    for (int draw = 1; draw < draws && (!grid_has(pos, Terrain::project) || pos == creature.pos()); ++draw) {
        pos = random_grid_near(creature.pos(), 4);
    }
    return pos;
}

bool reveal_doors_and_stairs(creature_record& creature) {
    const bool doors = reveal_doors(creature, default_detection_range);
    return reveal_stairs(creature, default_detection_range) || doors;
}

bool reveal_treasure(creature_record& creature) {
    const bool buried = reveal_buried_treasure(creature);
    return reveal_gold(creature, default_detection_range) || buried;
}

bool resists_poison_fully(const creature_record& creature) {
    return creature.resists(Resist::poison) || creature.opposes_poison();
}
