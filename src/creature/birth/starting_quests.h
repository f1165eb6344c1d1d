#pragma once

struct quest_record;

/// Gives the random quests their targets and starts the winning quest.
void init_quests_at_birth();

/// Chooses a unique somewhat deeper than the quest as its target.
void pick_random_quest_species(quest_record& quest);
bool is_quest_species_candidate(int species);
