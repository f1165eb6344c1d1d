/*
 * Counts a kill toward the quest that it concerns and finishes that quest when its goal is met.
 * check_quest_on_kill finds one quest at most and hands it to the counter for its type. The
 * counters change the quest's record, and a finished level guardian may also clear current_quest,
 * conjure stairs and drop a reward. The dying monster's record must still be readable, for its
 * species, position and hostility.
 */
#include "monster/death/quest_kill.h"

#include "core/message.h"
#include "game/quest_completion.h"
#include "model/fixed_features.h"
#include "model/location.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "model/species.h"
#include "monster/monster_list.h"
#include "object/drop.h"
#include "save/play_record.h"
#include "world/feature_change.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

bool asks_for(const quest_record& quest, const creature_record& monster) {
    // Quests with a map of their own are not found by this search; they count through
    // current_quest.
    if (quest.status != QuestStatus::taken || quest.flags.has(QuestFlag::own_map)) return false;
    // Only a quest to kill a species counts on every level. The others need the player to be on
    // theirs.
    if (quest.level != current_level && quest.type != QuestType::kill_species) return false;
    // These two types take any monster, so the species is not compared.
    if (is_one_of(quest.type, QuestType::kill_number, QuestType::kill_all)) return true;
    return is_one_of(quest.type, QuestType::kill_on_level, QuestType::kill_species, QuestType::random) &&
           quest.species == monster.species;
}

int quest_concerned_with(const creature_record& monster) {
    // While a quest is current, kills count for it alone, even if another quest wants the same
    // species.
    if (current_quest != quest_id::none) return current_quest;
    // Searched from the highest number down, so the higher of two matching quests gets the kill.
    // Number 0 is never looked at.
    for (int number = quest_list.count() - 1; number > 0; --number) {
        if (asks_for(quest_list[number], monster)) return number;
    }
    return quest_id::none;
}

void complete(int number, const creature_record& player, std::string_view message) {
    mark_quest_completed(number, player);
    // A silent quest is marked as completed all the same; only the message is left out.
    if (!quest_list[number].flags.has(QuestFlag::silent)) show_message(message);
}

bool can_hold_stairs(Pos pos) {
    const grid_cell& cell = cell_at(pos);
    return !grid_has(pos, Terrain::permanent) && cell.first_object == 0 && !cell.info.has(CellInfo::placed_feature);
}

Pos conjure_stairs(creature_record& player, Pos pos) {
    // A closed space may have no bare grid at all.
    for (int steps = 0; steps < 10000 && !can_hold_stairs(pos); ++steps) pos = random_grid_near(pos, 1);
    show_message("魔法の階段が現れた...");
    set_grid_feature(player, terrain_down_stair, pos);
    player.update_word |= Update::flow;
    return pos;
}

void count_level_guardian(int number, const creature_record& monster, creature_record& player) {
    quest_record& quest = quest_list[number];
    // The count rises only if the species matches, because the second test is not reached
    // otherwise.
    if (monster.species != quest.species || ++quest.killed < quest.kill_target) return;

    complete(number, player,
             format_text("あなたは %s を討ち取り、クエストを達成した！", species_info[monster.species].name));
    const bool random = quest.type == QuestType::random;
    // Random quests and the gatekeeper's need no later visit for a reward, so they go straight
    // from completed to finished.
    if (random || number == quest_id::gatekeeper) quest.status = QuestStatus::finished;

    Pos pos = monster.pos();
    // Stairs appear only on ordinary levels, and current_quest is cleared there too.
    if (!quest.flags.has(QuestFlag::own_map)) {
        current_quest = quest_id::none;
        pos = conjure_stairs(player, pos);
    }
    // The reward lands where the stairs appeared, so it comes after them. At level 30 it is 30 /
    // 15 + 1 = 3 objects.
    if (random) drop_good_objects(current_level / 15 + 1, pos, true, false);
}

void count_toward(int number, int target, const creature_record& player) {
    quest_record& quest = quest_list[number];
    if (++quest.killed < target) return;
    complete(number, player, quest_completion_message);
    // The count starts from 0 again once the quest is completed.
    quest.killed = 0;
}

void count_if_last_enemy(int number, const creature_record& monster, const creature_record& player) {
    if (!monster.is_hostile()) return;
    for (const creature_record& other : living_monsters()) {
        // The dying monster may still be in the list, so it is skipped; any other hostile one
        // keeps the quest open.
        if (&other != &monster && other.is_hostile()) return;
    }

    if (quest_list[number].flags.has(QuestFlag::silent)) {
        // A silent quest is recorded and finished at once, without a message.
        record_quest_completion(number);
        quest_list[number].status = QuestStatus::finished;
    } else {
        complete(number, player, quest_completion_message);
    }
}

} // namespace

void check_quest_on_kill(creature_record& monster, creature_record& player) {
    // A pet was counted when it was tamed.
    if (monster.is_pet()) return;
    const int number = quest_concerned_with(monster);
    // The status is tested here because a current quest is returned without a look at it. One that
    // is already completed counts no more kills.
    if (number == quest_id::none || quest_list[number].status != QuestStatus::taken) return;

    const quest_record& quest = quest_list[number];
    switch (quest.type) {
    case QuestType::kill_on_level:
    case QuestType::random: return count_level_guardian(number, monster, player);
    case QuestType::kill_species: return count_toward(number, quest.kill_target, player);
    case QuestType::kill_number: return count_toward(number, quest.monster_total, player);
    case QuestType::kill_all: return count_if_last_enemy(number, monster, player);
    default: return;
    }
}
