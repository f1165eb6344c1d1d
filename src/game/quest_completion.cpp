#include "game/quest_completion.h"

#include "core/message.h"
#include "model/creature.h"
#include "model/options.h"
#include "model/quest.h"
#include "save/play_record.h"

void complete_quest(int quest, const creature_record& creature) {
    if (record_fix_quest) record_play_event(PlayEvent::quest_completed, quest);
    quest_list[quest].status = QuestStatus::completed;
    quest_list[quest].completion_level = static_cast<std::uint8_t>(creature.level);
    show_message("クエストを達成した！");
    show_message();
}
