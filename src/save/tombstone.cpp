/*
 * Draws the tombstone of a dead character: the picture from a text file first, then the centred
 * lines of text over it. show_tombstone fixes the rows, except that the place of death follows the
 * cause, which takes one or two rows. Each line passes through center_in_tombstone, whose padding
 * also overwrites what stood there before.
 */
#include "save/tombstone.h"

#include <algorithm>
#include <vector>

#include "core/directories.h"
#include "core/file.h"
#include "core/format.h"
#include "core/local_time.h"
#include "core/message.h"
#include "core/path.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/class_table.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/location.h"
#include "term/screen.h"

namespace {

constexpr int stone_column = 11;
constexpr int cause_row = 14;
constexpr int date_row = 17;
/// A line of the cause holds at most this many bytes.
constexpr int cause_line_bytes = 32;
constexpr int titled_level = 60;

void draw_stone() {
    term_clear_all();
    File picture = open_file_by_name(build_file_path(file_dir, "dead_j.txt"), "r");
    const int rows = term_get_size().height;
    // Stops at the end of the picture or at the bottom of the window, whichever comes first.
    for (int row = 0; row < rows; ++row) {
        const auto line = read_text_line(picture);
        if (!line) break;
        put_text_at_default(0, row, *line);
    }
}

void put_centred(int row, std::string_view text) {
    put_text_at_default(stone_column, row, center_in_tombstone(text));
}

/// The first line holds the opening of a quotation that the second closes: the whole quotation goes to the second.
void keep_quotation_together(std::string& first, std::string& second) {
    for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"『", "』"}, {"「", "」"}}) {
        const auto opening = find_substring_sjis(first, open);
        if (!opening || !second.ends_with(close)) continue;
        const std::string moved = first.substr(*opening) + second;
        // The quotation moves only if it stays below 32 columns, so that it fits the stone's 31.
        // Otherwise both lines keep their split.
        if (text_width(moved) >= cause_line_bytes) continue;
        first.resize(*opening);
        second = moved;
        return;
    }
}

/// Gives the number of rows that the cause took.
int show_cause(const std::string& cause) {
    constexpr std::pair<std::string_view, std::string_view> own_words[] = {
        {"途中終了", "<自殺>"},
        {"ripe", "引退後に天寿を全う"},
        {"Seppuku", "勝利の後、切腹"},
    };
    for (const auto& [meaning, words] : own_words) {
        if (cause == meaning) {
            put_centred(cause_row, words);
            return 1;
        }
    }
    std::vector<std::string> lines = split_text_into_lines(cause_line_bytes + 1, cause);
    if (lines.empty()) return 1;
    put_centred(cause_row, lines[0]);
    if (lines.size() == 1) return 1;
    if (lines.size() > 2) {
        // Whatever follows the second line is dropped. The cut leaves room for the ellipsis, so
        // the line stays within its limit.
        lines[1] = cut_text(lines[1], cause_line_bytes - text_width("…")) + "…";
    } else {
        keep_quotation_together(lines[0], lines[1]);
        // Drawn again because the first line may just have lost its quotation. The padding covers
        // the longer text drawn before.
        put_centred(cause_row, lines[0]);
    }
    put_centred(cause_row + 1, lines[1]);
    return 2;
}

// For a killing, the text begins with a particle that continues the cause on the row above. Giving
// up has a sentence of its own. Both formats of a pair take the same argument.
std::string place_of_death(const std::string& cause) {
    const bool suicide = cause == "途中終了";
    if (current_level > 0) return format_text(suicide ? "地下 %d 階で死んだ" : "に地下 %d 階で殺された", current_level);
    const char* place = current_town == 0 ? "荒野" : "街";
    return format_text(suicide ? "%sで死んだ" : "に%sで殺された", place);
}

} // namespace

std::string center_in_tombstone(std::string_view text) {
    const int length = text_width(text);
    // The halves are rounded so that both sides add up to 31. A width of 10 gives 10 before and 11
    // after, a width of 7 gives 12 and 12. Above 31 both are 0.
    const int before = std::max(15 - length / 2, 0);
    const int after = std::max(length / 2 - length + 16, 0);
    return std::string(before, ' ') + std::string(text) + std::string(after, ' ');
}

void show_tombstone(const creature_record& creature) {
    draw_stone();
    const char* class_text = class_name(creature.class_index);
    // Level 60 itself is not enough: without a win the great title starts at 61.
    const bool great = winner_flag != 0 || creature.level > titled_level;
    put_centred(6, creature.name);
    put_centred(8, great ? "偉大なる者" : class_text);
    put_centred(10, class_text);
    put_centred(11, format_text("レベル: %d", creature.level));
    put_centred(12, format_text("経験値: %ld", creature.exp));
    put_centred(13, format_text("所持金: %ld", creature.gold));

    const int cause_rows = show_cause(creature.death_cause);
    // These two causes are not killings, so no place is given.
    if (creature.death_cause != "ripe" && creature.death_cause != "Seppuku") {
        put_centred(cause_row + cause_rows, place_of_death(creature.death_cause));
    }
    put_centred(date_row, format_text("%-.24s", local_date_and_time()));
    show_message_formatted("さようなら、%s!", creature.name);
}
