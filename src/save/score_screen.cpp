/*
 * Lists entries of the score file on the terminal: pages of four-row entries, the nine best, or
 * the ten best of one race. Every list reads the shared score_file by position through
 * read_score_record and turns its text fields into numbers with score_number. show_score_page
 * takes score_file as it finds it and leaves it open, so a caller must open it first, or nothing
 * is shown. The best and race lists open it themselves and close it once their lines are drawn.
 */
#include "save/score_screen.h"

#include <algorithm>
#include <string>

#include "core/encoding.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "creature/class_table.h"
#include "creature/personality_table.h"
#include "creature/titles.h"
#include "model/creature.h"
#include "save/score_file.h"
#include "save/score_record.h"
#include "term/screen.h"

namespace {

constexpr int rows_per_entry = 4;
constexpr int default_page_end = 10;
constexpr int first_list_row = 7;
constexpr int best_list_length = 9;
constexpr int race_list_length = 10;

std::string without_leading_blanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// A number that is no real personality gives an empty prefix, and the table is read only after
// that check.
std::string personality_prefix(int number) {
    const auto personality = static_cast<Personality>(number);
    if (!is_real(personality)) return "";
    const PersonalityInfo& row = personality_table[personality];
    return std::string(row.name) + (row.joined_with_no ? "の" : "");
}

const char* race_name_of(int number) {
    return race_name(static_cast<Race>(number));
}

// Recognises two layouts by length and punctuation and returns any other text unchanged. With "@"
// and eight digits, characters 1 to 4 are the year, 5 and 6 the month, 7 and 8 the day, and
// hyphens join them.
std::string shown_date(const std::string& date) {
    if (date.size() == 9 && date[0] == '@')
        return format_text("%.4s-%.2s-%.2s", date.substr(1), date.substr(5), date.substr(7));
    if (date.size() == 8 && date[2] == '/' && date[5] == '/') {
        // This layout stores only two digits of the year, at its end. A first digit of 8 or 9
        // means the 1900s, so 95 becomes 1995, while 07 becomes 2007.
        const int century = date[6] == '8' || date[6] == '9' ? 19 : 20;
        return format_text("%d%s/%.5s", century, date.substr(6), date);
    }
    return date;
}

/// Where a character that was not killed stands: the surface, which has no floor number, or a floor.
std::string place_of_the_living(long depth) {
    return depth == 0 ? std::string("地上") : format_text("%d%s", depth, "階");
}

// The three fixed words stand for characters that nothing killed, so they are matched first and
// get a place instead of a killer. Any other text is taken as the killer's name.
std::string cause_line(const score_record& record) {
    const long depth = score_number(record.depth);
    const std::string place = place_of_the_living(depth);
    if (record.cause == "yet") return format_text("              まだ生きている (%s)", place);
    if (record.cause == "ripe") return format_text("              勝利の後に引退 (%s)", place);
    if (record.cause == "Seppuku") return format_text("              勝利の後に切腹 (%s)", place);
    std::string cause = record.cause;
    // The call gets a copy, because the record is const and its text must stay as it was read.
    detect_text_encoding(cause);
    if (depth == 0) return format_text("              地上で%sに殺された", cause);
    return format_text("              %d階で%sに殺された", depth, cause);
}

void show_entry(int position, int top, const score_record& record, Colour colour) {
    const long level = score_number(record.level);
    const long max_level = score_number(record.max_level);
    std::string first = format_text("%3d.%9s  %s%s", position + 1, record.points,
                                    personality_prefix(score_number(record.personality)), record.name);
    // The highest level appears only when it is above the current one: level 30 with a highest of
    // 35 adds 35, while equal levels add nothing.
    if (max_level > level) first += format_text(" (最高%d)", max_level);
    put_text_at(0, top, colour, first);

    const char* race = race_name_of(score_number(record.race));
    const char* class_text = class_name(static_cast<Class>(score_number(record.class_number)));
    const long max_depth = score_number(record.max_depth);
    // A character that never left the surface has a greatest depth of 0, and the floor part is
    // then left out.
    put_text_at(0, top + 1, colour,
                max_depth == 0
                    ? format_text("               %s/%s(レベル%d) ", race, class_text, level)
                    : format_text("               %s/%s(レベル%d/最高%3d階) ", race, class_text, level, max_depth));
    put_text_at(0, top + 2, colour, cause_line(record));
    put_text_at(0, top + 3, colour,
                format_text("              (ユーザー:%s, 日付:%s, 金:%s, ターン:%s)",
                            without_leading_blanks(record.user), shown_date(without_leading_blanks(record.date)),
                            without_leading_blanks(record.gold), without_leading_blanks(record.turn)));
}

/// The entry at a place of the list as shown: past an extra record, the file's entries are one place further on.
std::optional<score_record> entry_at(int position, int highlight, const score_record* extra) {
    // With an extra record at highlight 3, positions 0 to 2 read the file's entries 0 to 2,
    // position 3 is the extra one, and position 4 reads the file's entry 3.
    if (extra == nullptr || position < highlight) return read_score_record(score_file, position);
    if (position == highlight) return *extra;
    return read_score_record(score_file, position - 1);
}

// False means that ESC was pressed and the caller should stop. The prompt is erased in either
// case.
bool wait_after_page() {
    const int last_row = term_get_size().height - 1;
    put_text_at_default(0, last_row, "[ ESCで中断, その他のキーで続けます ]");
    const int code = read_key();
    erase_row(last_row);
    return code != key::escape;
}

/// A line of the best scores and of the race lists.
std::string short_entry_line(const score_record& record) {
    return format_text("%sの%s (レベル %2d)", race_name_of(score_number(record.race)), record.name,
                       score_number(record.level));
}

void report_unusable_score_file() {
    show_message("スコア・ファイルが使用できません。");
    show_message();
}

} // namespace

void show_score_page(int from, int to, int highlight, const score_record* extra) {
    if (!score_file) return;
    from = std::max(from, 0);
    // A negative `to` asks for the positions before 10.
    if (to < 0) to = default_page_end;
    to = std::min(to, max_score_count);

    int count = count_score_records(score_file);
    // The extra record comes between the file's records or after the last, and every one of them stays listed.
    if (extra != nullptr && highlight >= 0 && highlight <= count) ++count;
    const int end = std::min(count, to);
    // Two rows go to the heading and two to the foot. A window of 24 rows gives (24 - 4) / 4 = 5
    // entries on rows 2 to 21, with the prompt on row 23. The minimum of 1 keeps the page loop
    // advancing in a very low window.
    const int per_page = std::max((term_get_size().height - 4) / rows_per_entry, 1);

    for (int page_start = from; page_start < end; page_start += per_page) {
        term_clear_all();
        put_text_at_default(0, 0, "                Quellmire: 勇者の殿堂");
        if (page_start != 0) put_text_at_default(40, 0, format_text("( %d 位以下 )", page_start + 1));
        for (int position = page_start; position < std::min(end, page_start + per_page); ++position) {
            const auto record = entry_at(position, highlight, extra);
            // This leaves only the current page, which still waits for a key.
            if (!record) break;
            // Green marks a record that is not in the file, yellow a highlighted one that is.
            const Colour colour = position != highlight ? Colour::white
                                  : extra != nullptr    ? Colour::light_green
                                                        : Colour::yellow;
            show_entry(position, 2 + (position - page_start) * rows_per_entry, *record, colour);
        }
        if (!wait_after_page()) return;
    }
}

void show_best_scores() {
    const SavedScreen saved;
    score_file = open_file_descriptor(score_file_path(), FileAccess::read);
    if (!score_file) {
        report_unusable_score_file();
        return;
    }
    int row = first_list_row;
    for (int position = 0; position < best_list_length; ++position, ++row) {
        const auto record = read_score_record(score_file, position);
        if (!record) break;
        put_text_at_default(0, row, format_text("   %3d) %s", position + 1, short_entry_line(*record)));
    }
    const creature_record& player = player_creature;
    // The loop leaves `row` just below the last entry, so the player's line follows directly even
    // when the file holds fewer than nine.
    put_text_at_default(0, row,
                        format_text("あなた) %sの%s (レベル %2d)", race_name(player.race1), player.name, player.level));
    score_file.close();
    put_text_at_default(0, 23, "何かキーを押すとゲームに戻ります");
    read_key();
    // Nine entries fill rows 7 to 15 and the player's line row 16 at the lowest, so this range
    // covers the whole list.
    for (int blank = 5; blank <= 17; ++blank) erase_row(blank);
}

void show_race_scores(int race) {
    put_text_at_default(15, 5, format_text("最高の%s", race_name_of(race)));
    score_file = open_file_descriptor(score_file_path(), FileAccess::read);
    if (!score_file) {
        report_unusable_score_file();
        return;
    }
    int listed = 0;
    long last_level = 0;
    // `position` walks the whole file while `listed` counts only matches, so the numbers shown are
    // ranks within the race.
    for (int position = 0; listed < race_list_length; ++position) {
        const auto record = read_score_record(score_file, position);
        if (!record) break;
        if (score_number(record->race) != race) continue;
        last_level = score_number(record->level);
        put_text_at_default(0, first_list_row + listed,
                            format_text("   %3d) %s", listed + 1, short_entry_line(*record)));
        ++listed;
    }
    const creature_record& player = player_creature;
    // The player is compared by level, not by points, with the last entry listed. When no entry of
    // the race was found that level is 0.
    if (index_of(player.race1) == race && player.level >= last_level) {
        put_text_at_default(
            0, first_list_row + listed,
            format_text("あなた) %sの%s (レベル %2d)", race_name(player.race1), player.name, player.level));
    }
    score_file.close();
}

void list_best_by_race() {
    for (int race = 0; race < race_count; ++race) {
        show_race_scores(race);
        show_message("何かキーを押すとゲームに戻ります");
        show_message();
        // A full list ends on row 16 and the player's line is then on row 17. The title on row 5
        // has to go too before the next race is drawn.
        for (int blank = 5; blank <= 18; ++blank) erase_row(blank);
    }
}
