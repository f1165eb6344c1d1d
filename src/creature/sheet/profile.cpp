/*
 * Draws the profile page: the creature's history, then a sentence on how it died or where it is
 * now. Only the history, the death mark and the cause come from the creature; floor, quest and
 * victory are read from the state of the running game.
 */
#include "core/format.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/sheet/pages.h"
#include "creature/status_display.h"
#include "data/map_file.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/quest.h"
#include "model/quest_id.h"

namespace {

constexpr int text_column = 3;
constexpr int first_history_row = 4;
constexpr int first_fate_row = 21;
constexpr int fate_row_count = 2;

// Random quests do not count, so on their floors the sentence names the dungeon and the depth
// instead.
bool is_in_named_quest() {
    return current_quest != quest_id::none && !is_random_quest_number(current_quest);
}

/// A savefile does not hold the names of the quests.
std::string current_quest_name() {
    // Has to run before the list is read, since it supplies the name.
    process_quest_file(current_quest, MapFileMode::quest_texts);
    return quest_list[current_quest].name;
}

std::string end_text(const std::string& cause) {
    // Victory is tested first, so a winner is never reported as killed: any cause but the exact
    // word "Seppuku" reads as retirement.
    if (winner_flag != 0) return format_text("…あなたは勝利の後%sした。", cause == "Seppuku" ? "切腹" : "引退");
    if (current_level == 0) return format_text("…あなたは%sで%sに殺された。", current_place_name(), cause);
    if (is_in_named_quest())
        return format_text("…あなたは、クエスト「%s」で%sに殺された。", current_quest_name(), cause);
    return format_text("…あなたは、%sの%d階で%sに殺された。", current_place_name(), current_level, cause);
}

std::string whereabouts_text() {
    if (!floor_in_play) return "";
    if (current_level == 0) return format_text("…あなたは現在、 %s にいる。", current_place_name());
    if (is_in_named_quest()) return format_text("…あなたは現在、 クエスト「%s」を遂行中だ。", current_quest_name());
    return format_text("…あなたは現在、 %s の %d 階で探索している。", current_place_name(), current_level);
}

} // namespace

void draw_sheet_profile(const creature_record& creature) {
    put_text_at_default(25, 2, "(クリーチャーのプロフィール)");
    for (int line = 0; line < history_line_count; ++line) {
        put_text_at_default(text_column, first_history_row + line, creature.history[line]);
    }

    // Wrapped at 75 columns, of which at most two lines are drawn, on rows 21 and 22; a longer
    // text loses its end. Outside of play the whereabouts are empty and tell nothing.
    const auto fate = split_text_into_lines(75, creature.is_dead ? end_text(creature.death_cause) : whereabouts_text());
    for (int line = 0; line < fate_row_count && line < std::ssize(fate); ++line) {
        put_text_at_default(text_column, first_fate_row + line, fate[line]);
    }
}
