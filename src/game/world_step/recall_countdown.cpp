/*
 * Runs the two delayed changes of floor, recall and the alteration of reality, one count per world
 * step. Both go through count_down, which calls the effect when its counter reaches 0. The effects
 * set the level, dungeon and quest variables and mark the player as leaving the floor; recall is
 * handled first, so the other effect already sees the level that recall has chosen.
 */
#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "game/quest_abandon.h"
#include "game/world_step/upkeep.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/dungeon_id.h"
#include "model/floor_change_mode.h"
#include "model/location.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "model/sound.h"
#include "model/wilderness.h"
#include "save/play_record.h"
#include "save/save_command.h"
#include "town/quest.h"
#include "world/disturb.h"

namespace {

// The numbers of a recall's line in the play record.
constexpr int recalled_down = 0;
constexpr int recalled_up = 1;

// Level 30 becomes 60, level 60 becomes 79, and 99 and 100 stay as they are. Anything deeper lands
// one level above the labyrinth's bottom.
int cursed_recall_level(int level) {
    if (level < 50) return level * 2;
    if (level < 99) return (level + 99) / 2;
    return level > 100 ? d_info[dungeon_id::labyrinth].max_depth - 1 : level;
}

int recall_level() {
    // A dungeon with no recorded depth counts as level 1, since level 0 would mean the surface.
    const int level = std::max<int>(deepest_level[dungeon_type], 1);
    const bool overshoots = curse_of_Iluvatar && one_in(666) && dungeon_type == dungeon_id::labyrinth;
    return overshoots ? cursed_recall_level(level) : level;
}

void fail_skipped_random_quests(const creature_record& player) {
    for (int number = quest_id::first_random; number <= quest_id::last_random; ++number) {
        quest_record& quest = quest_list[number];
        // Needs the new current_level. After a landing on level 30, a taken quest for level 29
        // fails while one for level 30 stays open.
        if (quest.status != QuestStatus::taken || quest.level >= current_level) continue;
        quest.status = QuestStatus::failed;
        quest.completion_level = static_cast<std::uint8_t>(player.level);
    }
}

void recall_to_dungeon(creature_record& player) {
    show_message("下に引きずり降ろされる感じがする！");
    // The dungeon comes first, because recall_level looks up the deepest level by dungeon_type.
    dungeon_type = player.recall_target_dungeon;
    if (record_stair) record_play_event(PlayEvent::recall, recalled_down);
    current_level = static_cast<std::int16_t>(recall_level());

    // On the overview map the player's position is a place in the wilderness, otherwise a grid of
    // the local surface, so each is kept in its own variable. The mode must be tested before it is
    // cleared.
    if (overview_map_mode) {
        wilderness_position = player.pos();
    } else {
        player.set_surface_pos(player.pos());
    }
    overview_map_mode = false;
    floor_change_mode |= FloorChange::first_floor;
    if (dungeon_type == dungeon_id::random_quests) fail_skipped_random_quests(player);
}

void recall_to_surface(creature_record& player) {
    show_message("上に引っ張りあげられる感じがする！");
    // Remembers where the next recall leads before dungeon_type is overwritten. Leaving from the
    // surface, as out of a quest at level 0, keeps the earlier target.
    if (dungeon_type != dungeon_id::surface) player.recall_target_dungeon = dungeon_type;
    if (record_stair) record_play_event(PlayEvent::recall, recalled_up);
    current_level = 0;
    dungeon_type = dungeon_id::surface;
    abandon_current_quest(player);
    current_quest = quest_id::none;
}

void recall(creature_record& player) {
    // Level 0 with a quest under way is not the open surface, so recall leads out of it instead of
    // down.
    current_level == 0 && current_quest == quest_id::none ? recall_to_dungeon(player) : recall_to_surface(player);
    player.leaving_floor = true;
}

void shift_reality(creature_record& player) {
    if (current_level == 0 || quest_index_for_level(current_level) != quest_id::none) {
        return show_message("世界が少しの間変化したようだ。");
    }
    show_message("世界が変わった！");
    floor_change_mode |= FloorChange::first_floor;
    player.leaving_floor = true;
}

void count_down(creature_record& player, std::int16_t& countdown, void (*take_effect)(creature_record&)) {
    // Zero means that nothing is pending, and stopping here keeps the counter from going negative.
    if (countdown == 0) return;
    // Saves one step ahead of the effect, so the saved game still has the old floor and a count of
    // 1.
    if (countdown == 1 && autosave_l && !in_monster_battle) save_game_with_message(player, SaveReason::automatic);
    redraw_word |= Redraw::effects;
    if (--countdown != 0) return;

    disturb_player(player, false);
    take_effect(player);
    request_sound_effect(Sound::tplevel);
}

} // namespace

void recall_countdowns() {
    creature_record& player = player_creature;
    count_down(player, player.recall_countdown, recall);
    count_down(player, player.alter_reality_countdown, shift_reality);
}
