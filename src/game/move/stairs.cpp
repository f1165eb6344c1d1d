/*
 * Takes the player up and down stairs, trap doors and dungeon entrances. A command checks that the
 * grid leads its way, gives quest stairs their own route, and asks for consent where something is
 * at stake. Then it spends the turn and adds flags to floor_change_mode. Outside quests
 * current_level is not changed here: the flags and leaving_floor ask for the new floor. Refusals
 * have to come before spend_turn_on_stairs, which also writes the autosave.
 */
#include "game/move/stairs.h"

#include "core/message.h"
#include "core/prompt.h"
#include "creature/action.h"
#include "creature/exclamation.h"
#include "game/quest_abandon.h"
#include "model/dungeon_id.h"
#include "model/floor_change_mode.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "save/play_record.h"
#include "save/save_command.h"
#include "town/quest.h"
#include "world/current_dungeon.h"
#include "world/grid_terrain.h"

namespace {

void announce_stairs(const creature_record& player, std::string_view message) {
    show_message(exclaims_at_events(player) ? "なんだこの階段は！" : message);
}

int levels_spanned(const Feature& stairs) {
    return stairs.has(Terrain::shaft) ? 2 : 1;
}

void spend_turn_on_stairs(creature_record& player) {
    command_energy = normal_action_energy;
    // The save is made before begin_climb or descend touches the state, so it does not hold a
    // half-finished change of floor.
    if (autosave_l) save_game_with_message(player, SaveReason::automatic);
}

/// These lead straight into another quest, or out to the surface.
void take_quest_stairs(creature_record& player, std::string_view message) {
    announce_stairs(player, message);
    // Comes before current_quest is overwritten, since the call is given nothing but the player to
    // tell which quest is being left.
    abandon_current_quest(player);

    current_quest = cell_at(player.pos()).special;
    // The special value of the grid names the next quest, and none stands for the surface. A quest
    // that was already taken or finished keeps its status.
    if (current_quest == quest_id::none) {
        current_level = 0;
    } else if (quest_list[current_quest].status == QuestStatus::untaken) {
        quest_list[current_quest].status = QuestStatus::taken;
    }
    player.set_surface_pos({});
    player.leaving_floor = true;
}

bool confirm_leaving_quest() {
    if (!confirm_quest || current_level == 0 || current_quest == quest_id::none) return true;

    const quest_record& quest = quest_list[current_quest];
    // The question is put for a random quest, or for a once quest that is not completed. A fixed
    // quest without the once flag is left without asking.
    const bool fails_for_good = quest.flags.has(QuestFlag::once) && quest.status != QuestStatus::completed;
    if (quest.type != QuestType::random && !fails_for_good) return true;

    show_message("この階を一度去ると二度と戻って来られません。");
    return ask_yes_no("本当にこの階を去りますか？");
}

/// Sets up the change of floor, and gives the number of levels climbed.
int begin_climb(creature_record& player, const Feature& stairs) {
    // Leaving a fixed quest ends in this block: current_level and the result are both 0, which the
    // caller reads as the surface. A random quest goes on to an ordinary climb.
    if (current_quest != quest_id::none) {
        const bool is_random = quest_list[current_quest].type == QuestType::random;
        abandon_current_quest(player);
        if (!is_random) {
            current_quest = cell_at(player.pos()).special;
            current_level = 0;
            return 0;
        }
        current_quest = quest_id::none;
    }

    floor_change_mode |= FloorChange::up | FloorChange::keep;
    if (stairs.has(Terrain::shaft)) floor_change_mode |= FloorChange::shaft;
    const int climb = levels_spanned(stairs);
    // A climb that would pass above the dungeon's minimum depth leads all the way out. With a
    // minimum of 10, a shaft on level 11 gives 11 - 2 = 9, so the result is 11 and not 2.
    return current_level - climb < current_dungeon().min_depth ? current_level : climb;
}

/// False when the player may not go in, or would rather not.
bool enter_dungeon(creature_record& player) {
    const Pos pos = player.pos();
    // Ground without an entrance leads to the labyrinth, the one dungeon that ironman_downward
    // leaves open.
    const int dungeon = grid_has(pos, Terrain::entrance) ? cell_at(pos).special : dungeon_id::labyrinth;
    if (ironman_downward && dungeon != dungeon_id::labyrinth) {
        show_message("ダンジョンの入口は塞がれている！");
        return false;
    }
    if (deepest_level[dungeon] == 0) {
        show_message_formatted("ここには%sの入り口(%d階相当)があります", d_info[dungeon].name,
                               d_info[dungeon].min_depth);
        if (!ask_yes_no("本当にこのダンジョンに入りますか？")) return false;
    }

    // Both refusals lie above, so declining leaves mode, position and dungeon as they were. The
    // dungeon is set before descend reads the name and depth from current_dungeon().
    floor_change_mode |= FloorChange::first_floor;
    player.set_surface_pos(pos);
    dungeon_type = static_cast<std::uint8_t>(dungeon);
    return true;
}

void descend(creature_record& player, const Feature& stairs) {
    const bool from_surface = current_level == 0;
    const bool trap_door = stairs.has(Terrain::trap);
    if (from_surface) player.entered_dungeon_from_surface = true;
    if (record_stair) {
        record_play_event(PlayEvent::stairs, from_surface ? current_dungeon().min_depth : levels_spanned(stairs),
                          trap_door ? "落とし戸に落ちた" : "階段を下りた");
    }

    if (trap_door) {
        show_message("わざと落とし戸に落ちた。");
    } else if (from_surface) {
        show_message_formatted("%sへ入った。", current_dungeon().name);
    } else {
        announce_stairs(player, "階段を下りて新たなる迷宮へと足を踏み入れた。");
    }

    player.leaving_floor = true;
    // Bits are added, not assigned, so first_floor from enter_dungeon survives. A trap door takes
    // precedence over a shaft.
    floor_change_mode |= FloorChange::down | FloorChange::keep;
    if (trap_door) {
        floor_change_mode |= FloorChange::random_arrival | FloorChange::connect;
    } else if (stairs.has(Terrain::shaft)) {
        floor_change_mode |= FloorChange::shaft;
    }
}

} // namespace

void go_up_stairs_command() {
    creature_record& player = player_creature;
    end_action_in_form(player);

    const Feature& stairs = feature_at(player.pos());
    if (!stairs.has(Terrain::less)) return show_message("ここには上り階段が見当たらない。");
    if (stairs.has(Terrain::quest)) return take_quest_stairs(player, "上の階に登った。");
    if (!confirm_leaving_quest()) return;

    spend_turn_on_stairs(player);
    // Has to run before the announcement, because it may set current_level to 0 and a result equal
    // to current_level means the surface. The record takes the number negated, so two levels up is
    // -2.
    const int climb = begin_climb(player, stairs);
    if (record_stair) record_play_event(PlayEvent::stairs, -climb, "階段を上った");
    announce_stairs(player, climb == current_level ? "地上に戻った。" : "階段を上って新たなる迷宮へと足を踏み入れた。");
    player.leaving_floor = true;
}

void go_down_stairs_command() {
    creature_record& player = player_creature;
    end_action_in_form(player);

    const Feature& stairs = feature_at(player.pos());
    if (!stairs.has(Terrain::more)) return show_message("ここには下り階段が見当たらない。");
    if (stairs.has(Terrain::quest_enter)) return enter_quest_command();
    if (stairs.has(Terrain::quest)) return take_quest_stairs(player, "下の階に降りた。");
    if (current_level == 0 && !enter_dungeon(player)) return;

    spend_turn_on_stairs(player);
    descend(player, stairs);
}
