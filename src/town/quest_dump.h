#pragma once

#include <span>

class File;

/// An order for `sort_with_hooks` over quest numbers: by the level at which they ended, then by their own level.
bool quest_compare_hook(int a, int b);

/// The quests under way, and the nearest random quest that the character has been deep enough for.
void dump_current_quests(File& file);

/// The finished and the failed quests, in the order of `quests`, whose first entry is passed over.
void dump_completed_quests(File& file, std::span<const int> quests);
void dump_failed_quests(File& file, std::span<const int> quests);

/// The random quests still to be done.
void dump_remaining_random_quests(File& file);
