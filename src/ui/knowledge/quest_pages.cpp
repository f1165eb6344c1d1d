/*
 * Writes the quest report section by section; the completed and failed sections share one list of
 * quest numbers, sorted once beforehand.
 */
#include "ui/knowledge/quest_pages.h"

#include <numeric>
#include <vector>

#include "core/file.h"
#include "core/file_viewer.h"
#include "core/partition_sort.h"
#include "core/saved_screen.h"
#include "model/game_run.h"
#include "model/quest.h"
#include "town/quest_dump.h"

void quest_knowledge_page() {
    std::vector<int> quests(quest_list.count());
    // Fills in 0, 1, 2 and so on, so the sort rearranges numbers and leaves `quest_list` itself
    // alone.
    std::iota(quests.begin(), quests.end(), 0);
    sort_with_hooks(quests, quest_compare_hook);
    show_report("クエスト達成状況", [&quests](File& file) {
        dump_current_quests(file);
        file.write("\n");
        dump_completed_quests(file, quests);
        file.write("\n");
        dump_failed_quests(file, quests);
        if (wizard_mode) {
            file.write("\n");
            dump_remaining_random_quests(file);
        }
    });
}

void quest_status_command() {
    const SavedScreen saved;
    quest_knowledge_page();
}
