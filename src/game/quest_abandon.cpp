/*
 * Marks the current quest as failed when it is left for good. Only a quest that is taken, and
 * either random or flagged once, changes; last_quest_left is set in each case, even to none.
 */
#include "game/quest_abandon.h"

#include "model/creature.h"
#include "model/floor_change_mode.h"
#include "model/location.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "save/play_record.h"

void abandon_current_quest(creature_record& creature) {
    last_quest_left = current_quest;
    if (current_quest == quest_id::none) return;

    quest_record& quest = quest_list[current_quest];
    const bool is_random = quest.type == QuestType::random;
    if (quest.status != QuestStatus::taken || !(is_random || quest.flags.has(QuestFlag::once))) return;

    quest.status = QuestStatus::failed;
    quest.completion_level = static_cast<std::uint8_t>(creature.level);
    if (is_random) {
        if (record_rand_quest) record_play_event(PlayEvent::random_quest_fled, current_quest);
        // Set for a random quest whether or not the option lets the flight be recorded.
        floor_change_mode |= FloorChange::no_return;
    } else if (record_fix_quest) {
        record_play_event(PlayEvent::quest_fled, current_quest);
    }
}
