/*
 * Closes a quest in three layers, each calling the one before: the play record, then the status
 * and level, then the message to the player.
 */
#include "game/quest_completion.h"

#include "core/message.h"
#include "model/creature.h"
#include "model/options.h"
#include "model/quest.h"
#include "save/play_record.h"

void record_quest_completion(int quest) {
    if (quest_list[quest].type == QuestType::random) {
        // With this option off a random quest leaves no entry; record_fix_quest is not consulted
        // for it.
        if (record_rand_quest) record_play_event(PlayEvent::random_quest_completed, quest);
    } else if (record_fix_quest) {
        record_play_event(PlayEvent::quest_completed, quest);
    }
}

void mark_quest_completed(int quest, const creature_record& creature) {
    record_quest_completion(quest);
    quest_list[quest].status = QuestStatus::completed;
    quest_list[quest].completion_level = static_cast<std::uint8_t>(creature.level);
}

void complete_quest(int quest, const creature_record& creature) {
    mark_quest_completed(quest, creature);
    show_message(quest_completion_message);
    show_message();
}
