/*
 * Starts and cancels the recall between the surface and a dungeon, and sets the depth at which the
 * player will come back. Using recall a second time cancels the running countdown; the trip itself
 * is not made here. On the surface a menu of entered dungeons picks the target, and inside a
 * dungeon the player may be offered the present floor as the new return depth. `deepest_level` is
 * shared by all of this: it decides which dungeons are listed, and it is the value that a reset
 * changes.
 */
#include "effect/teleport/recall.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/dungeon_id.h"
#include "model/location.h"
#include "model/options.h"
#include "model/quest_id.h"
#include "model/species.h"
#include "save/play_record.h"

namespace {

constexpr const char* nothing_happens = "何も起こらなかった。";
constexpr int no_dungeon = dungeon_id::surface;
constexpr int menu_row = 2;
constexpr int menu_column = 14;

bool is_conquered(int dungeon) {
    // A dungeon with a final guardian is conquered once that species can have no more living
    // members. One without a guardian counts when its lowest floor has been reached.
    const Dungeon& row = d_info[dungeon];
    return row.final_guardian != 0 ? species_info[row.final_guardian].max_alive == 0
                                   : deepest_level[dungeon] == row.max_depth;
}

/// Prints the dungeons that the player has entered, and gives them in that order.
std::vector<int> list_entered_dungeons(int first_row, int column) {
    std::vector<int> listed;
    // Starts at 1 because index 0 is the surface, which the menu uses to mean no choice.
    for (int dungeon = 1; dungeon < d_info.count(); ++dungeon) {
        if (d_info[dungeon].max_depth == 0 || deepest_level[dungeon] == 0) continue;
        const int place = static_cast<int>(listed.size());
        clear_line_and_put_text(column, first_row + place,
                                format_text("      %c) %c%-12s : 最大 %d 階", 'a' + place,
                                            is_conquered(dungeon) ? '!' : ' ', d_info[dungeon].name,
                                            deepest_level[dungeon]));
        // The order must match the printed letters: if dungeons 1, 4 and 7 were entered, they
        // appear as a, b and c, and the key b gives back 4.
        listed.push_back(dungeon);
    }
    if (listed.empty()) clear_line_and_put_text(column, first_row, "      選べるダンジョンがない。");
    return listed;
}

int only_dungeon_on_the_way_down() {
    if (deepest_level[dungeon_id::labyrinth] != 0) return dungeon_id::labyrinth;
    show_message_formatted("まだ%sに入ったことはない。", d_info[dungeon_id::labyrinth].name);
    show_message();
    return no_dungeon;
}

// Overwrites the record of the deepest visit, so a lower value also changes what the menu shows
// for this dungeon.
void set_recall_depth(int dungeon, int level, std::string_view occasion) {
    deepest_level[dungeon] = static_cast<std::int16_t>(level);
    if (record_maxdepth) record_play_event(PlayEvent::deepest_level_set, dungeon, occasion);
}

void offer_shallower_recall_depth() {
    // Asked only outside quests and above the deepest floor reached. Declining leaves the old
    // depth in force.
    if (current_quest != quest_id::none || current_level >= deepest_level[dungeon_type]) return;
    if (ask_yes_no("ここは最深到達階より浅い階です。この階に戻って来ますか？ "))
        set_recall_depth(dungeon_type, current_level, "帰還のときに");
}

bool start_recall(creature_record& creature, int delay) {
    // Inside a dungeon there is nothing to choose, as the way leads out. On the surface, leaving
    // the menu returns before the countdown is set, so nothing has changed.
    if (current_level != 0) {
        offer_shallower_recall_depth();
    } else {
        const int dungeon = prompt_dungeon_choice("に帰還", menu_row, menu_column);
        if (dungeon == no_dungeon) return false;
        creature.recall_target_dungeon = dungeon;
    }
    creature.recall_countdown = delay;
    show_message("回りの大気が張りつめてきた...");
    return true;
}

} // namespace

int prompt_dungeon_choice(std::string_view verb, int first_row, int column) {
    // Downward-only play has no menu: the answer is the one dungeon allowed, or none if it has not
    // been entered.
    if (ironman_downward) return only_dungeon_on_the_way_down();

    // Restores the screen on every way out of this function, so it must exist before the list is
    // drawn.
    const SavedScreen saved;
    const std::vector<int> listed = list_entered_dungeons(first_row, column);
    clear_line_and_put_text(0, 0, format_text("どのダンジョン%sしますか:", verb));
    while (true) {
        const int code = read_key();
        // With an empty list any key closes the menu, since no letter could be valid.
        if (code == key::escape || listed.empty()) return no_dungeon;
        // With three dungeons listed, a to c are accepted and d only beeps.
        if (code >= 'a' && code - 'a' < std::ssize(listed)) return listed[code - 'a'];
        beep_and_discard_keys();
    }
}

// False means that the player backed out of the menu. Starting, cancelling and having no effect
// all return true.
bool toggle_recall(creature_record& creature, int delay) {
    if (in_arena || ironman_downward) {
        show_message(nothing_happens);
        return true;
    }

    if (creature.recall_countdown != 0) {
        creature.recall_countdown = 0;
        show_message("張りつめた大気が流れ去った...");
    } else if (!start_recall(creature, delay)) {
        return false;
    }
    redraw_word |= Redraw::effects;
    return true;
}

bool start_recall_with_random_delay(creature_record& creature) {
    // The delay is drawn on every call, but goes unused when the call cancels a running recall.
    return toggle_recall(creature, random_between(15, 35));
}

bool reset_recall_depth() {
    const int dungeon = prompt_dungeon_choice("をセット", menu_row, menu_column);
    if (ironman_downward) {
        show_message(nothing_happens);
        return true;
    }
    if (dungeon == no_dungeon) return false;

    const int shallowest = d_info[dungeon].min_depth;
    const int deepest = deepest_level[dungeon];
    const auto answer = ask_for_text(format_text("何階にセットしますか (%d-%d):", shallowest, deepest),
                                     std::to_string(std::max<int>(current_level, 1)), 10);
    if (!answer) return false;

    // Clamps the answer, with the shallowest floor applied last so that it wins. For a range of 10
    // to 25, an answer of 40 becomes 25, and 0 becomes first 1 and then 10.
    const int level = std::max(std::min(std::max(leading_number(*answer), 1), deepest), shallowest);
    set_recall_depth(dungeon, level, "フロア・リセットで");
    show_message_formatted("%sの帰還レベルを %d 階にセット。", d_info[dungeon].name, level);
    return true;
}
