#pragma once

struct creature_record;

/// A sentence for everything that is true of the creature, shown page by page.
void show_self_knowledge_report(creature_record& creature);

/// The player's running timed effects, each with a word for how long it still lasts.
void show_timed_effects();

/// 0 for at most 5 turns, up to 6 for more than 200.
int duration_word_index(int turns);
