/*
 * Compares quests by completion level, then by own level; a tie in both gives true either way
 * round.
 */
#include "model/quest.h"
#include "town/quest_dump.h"

bool quest_compare_hook(int a, int b) {
    const quest_record& first = quest_list[a];
    const quest_record& second = quest_list[b];
    if (first.completion_level != second.completion_level) return first.completion_level < second.completion_level;
    return first.level <= second.level;
}
