/*
 * Keeps monsters and artifacts consistent between floors that are stored and the one in play. The
 * floor_id stamps in species_info and a_info tell on which floor a unique monster or a fixed
 * artifact was last known to be. When a stored floor is loaded, age_stored_floor compares its
 * residents with those stamps, removes those that have since turned up elsewhere, and adds what
 * time has brought.
 */
#include "world/floor/floor_residents.h"

#include "core/random.h"
#include "creature/timed_effects.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "model/object_list.h"
#include "model/quest.h"
#include "model/saved_floor.h"
#include "model/species.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "monster/species_rules.h"
#include "object/object_list.h"
#include "world/current_dungeon.h"
#include "world/generate/quest_monsters.h"

namespace {

Species& true_species_row(const creature_record& monster) {
    return species_info[true_species_of(monster)];
}

/// 0 when there is no such quest.
int kill_quest_species_here() {
    int species = 0;
    for (const quest_record& quest : quest_list) {
        // The quest must be under way and belong to this level of this dungeon; quests with a map
        // of their own are left out. If several match, the last in the list counts.
        if (quest.status == QuestStatus::taken && is_one_of(quest.type, QuestType::kill_on_level, QuestType::random) &&
            quest.level == current_level && quest.dungeon == dungeon_type && !quest.flags.has(QuestFlag::own_map)) {
            species = quest.species;
        }
    }
    return species;
}

void recover_fully(creature_record& monster) {
    // Also undoes any lowering of max_hp, since both values are set from base_max_hp.
    monster.hp = monster.max_hp = monster.base_max_hp;
    set_timed_fast(monster, 0, true);
    set_timed_slow(monster, 0, true);
    set_timed_stun(monster, 0);
    set_timed_confused(monster, 0);
    set_timed_afraid(monster, 0);
    set_timed_invulnerable(monster, 0, true);
}

void age_monsters(int floor_id) {
    for (creature_record& monster : living_monsters()) {
        // Pets keep their wounds and timed effects.
        if (!monster.is_pet()) recover_fully(monster);

        const Species& species = true_species_row(monster);
        // A limited species that has been met on another floor carries that floor's number by now,
        // so the one stored here is a leftover and is deleted.
        const bool went_elsewhere = species_is_limited(true_species_of(monster)) && species.floor_id != floor_id;
        if (went_elsewhere) delete_monster_record(monster);
    }
}

/// An artifact that was left unseen may have been made again on another floor.
void reclaim_artifacts(int floor_id) {
    for (const object_record& object : LiveObjects{}) {
        if (!object.is_fixed_artifact()) continue;

        Artifact& artifact = a_info[object.name1];
        if (artifact.floor_id == floor_id) {
            // The stamp still names this floor, so this object is the genuine one and is marked as
            // made again.
            artifact.made = true;
        } else {
            free_object_slot(object_index(object));
        }
    }
}

int turns_since(int turn) {
    // The result is not negative even if the counter was set back. With a day of 100 turns, a
    // difference of -30 becomes (-30 + 100) % 100 = 70.
    const int turns = turn_counter - turn;
    if (turns >= 0) return turns;

    // Whole days were taken off the counter meanwhile; only the part of a day can still be told.
    return (turns % turns_per_day + turns_per_day) % turns_per_day;
}

void add_wandering_monsters(int turns_away) {
    const int rate = current_dungeon().w_value_2;
    // Also protects the divisions below from a rate of 0.
    if (rate <= 0) return;

    const int world_steps = turns_away / 10;
    // The remainder becomes a chance of one more monster. With 1050 turns away and a rate of 50
    // there are 105 steps: two monsters for certain, and a third with a chance of 5 in 50.
    const int count = world_steps / rate + (random_below(rate) < world_steps % rate ? 1 : 0);
    for (int i = 0; i < count; ++i) place_new_monster_far(0, {});
}

} // namespace

void remove_kill_quest_monsters() {
    const int species = kill_quest_species_here();
    // Limited species stay on the floor and are tracked by their stamp instead.
    if (species == 0 || species_is_limited(species)) return;

    for (creature_record& monster : living_monsters()) {
        if (true_species_of(monster) == species) delete_monster_record(monster);
    }
}

void stamp_floor_on_uniques(int floor_id) {
    for (const creature_record& monster : living_monsters()) {
        Species& species = true_species_row(monster);
        if (species_is_limited(true_species_of(monster))) species.floor_id = floor_id;
    }
}

void stamp_floor_on_artifacts(int floor_id) {
    for (const object_record& object : LiveObjects{}) {
        if (object.is_fixed_artifact()) a_info[object.name1].floor_id = floor_id;
    }
}

void age_stored_floor(const saved_floor_record& entry) {
    // Runs before new monsters are placed: a limited one just added might not bear this floor's
    // stamp yet and would be deleted.
    age_monsters(entry.floor_id);
    reclaim_artifacts(entry.floor_id);
    place_kill_quest_monsters();
    add_wandering_monsters(turns_since(entry.last_visit_turn));
}
