/*
 * Points the recall and health displays at a projection's victim, provided that exactly one
 * monster was hit and is visible.
 */
#include "effect/projection/tally.h"

#include "model/creature.h"
#include "monster/monster_list.h"
#include "monster/recall.h"
#include "world/disturb.h"

void track_single_monster_hit() {
    if (projection_tally.monsters_hit_count != 1) return;
    const creature_record* monster = monster_at(projection_tally.last_hit);
    if (monster == nullptr || !monster->is_visible) return;

    // Hallucination withholds the recall only.
    if (player_creature.timed_hallucinating == 0) track_species(monster->shown_species);
    track_monster_health(monster->list_index);
}
