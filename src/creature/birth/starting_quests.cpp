/*
 * Prepares the random quests and the winning quest for a new game. Quest data is read first, since
 * the choice of a target starts from the quest's level. Targets are found by repeated random
 * draws: a scoped filter limits what can be drawn, and a second test then rejects what is unfit as
 * a target.
 */
#include "creature/birth/starting_quests.h"

#include "core/random.h"
#include "data/map_file.h"
#include "model/quest.h"
#include "model/species.h"
#include "model/species_id.h"
#include "monster/placement/species_choice.h"

namespace {

/// Data with no unique deep enough must not hang a new game; the deepest one drawn has to do then.
constexpr int max_target_draws = 20000;

// Applied to each drawn number, on top of the filter that is active during the draw.
bool can_be_quest_target(int number) {
    const Species& species = species_info[number];
    return species.is_unique() && !species.has(Trait::quest_monster) && species.rarity <= 100 &&
           !is_one_of(number, species_id::joined_twins, species_id::first_twin, species_id::second_twin);
}

} // namespace

bool is_quest_species_candidate(int number) {
    const Species& species = species_info[number];
    return !species.has(Trait::habitat_surface_only) && !species.has(Trait::water_bound) &&
           !species.has(Trait::breeds) && !species.has(Trait::friendly_mountain_dweller);
}

void pick_random_quest_species(quest_record& quest) {
    const ScopedSpeciesFilter filter(is_quest_species_candidate);
    const int level = quest.level;

    quest.species = species_id::none;
    int deepest = -1;
    // For level 40 the draws ask for levels 46 to 49, and the search ends once a unique of level
    // 43 or more is found.
    for (int draw = 0; draw < max_target_draws && deepest <= level + level / 20; ++draw) {
        const int number = choose_species_by_level(level + 6 + random_below(level / 10));
        // Only a deeper unique replaces the present one, so running out of draws leaves the
        // deepest found, or none if nothing fitted.
        if (!can_be_quest_target(number) || species_info[number].level <= deepest) continue;
        quest.species = number;
        deepest = species_info[number].level;
    }
}

void init_quests_at_birth() {
    process_quest_file(quest_id::first_random, MapFileMode::quest_data);
    for (int number = quest_id::last_random; number >= quest_id::first_random; --number) {
        quest_record& quest = quest_list[number];
        quest.status = QuestStatus::taken;
        pick_random_quest_species(quest);
        // The target is a unique, so one kill completes the count.
        quest.kill_target = 1;
    }

    process_quest_file(quest_id::winning, MapFileMode::quest_data);
    quest_list[quest_id::winning].status = QuestStatus::taken;
}
