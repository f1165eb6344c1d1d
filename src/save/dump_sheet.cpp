/*
 * Writes the dump's sheet pages, last messages, option settings, recall depths and arena record.
 * The sheet pages have no text form of their own: they are drawn on the terminal and read back
 * cell by cell. The other sections turn global game state into lines, often by trying cases in
 * order until one fits, so the order of tables and tests matters.
 */
#include <algorithm>
#include <span>
#include <string>

#include "core/file.h"
#include "core/message_log.h"
#include "creature/character_sheet.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/game_run.h"
#include "model/options.h"
#include "model/species.h"
#include "save/dump_sections.h"
#include "term/screen.h"
#include "town/arena.h"

namespace {

constexpr int copied_columns = 79;
constexpr int last_messages = 30;

// Both rows are included in the copy. The flags say whether picture cells become spaces and
// whether an empty line follows the page.
struct SheetCopy {
    SheetPage page;
    int first_row;
    int last_row;
    bool blank_pictures;
    bool blank_line_after;
};

/// The profile page gives only the rows of its history.
constexpr SheetCopy sheet_copies[] = {
    {SheetPage::main, 1, 21, false, false},       {SheetPage::profile, 10, 18, false, true},
    {SheetPage::equipment, 2, 21, true, true},    {SheetPage::pack, 1, 21, true, false},
    {SheetPage::resistances, 1, 21, true, false}, {SheetPage::abilities, 1, 21, true, true},
};

std::string copied_row(int y, bool blank_pictures) {
    std::string text;
    for (int x = 0; x < copied_columns; ++x) {
        const auto cell = term_read_cell(x, y);
        // An attribute of 0x80 or more marks a picture, whose character code is no readable text.
        // It becomes a space, as does a cell that cannot be read, so the columns after it stay in
        // line.
        const bool picture = blank_pictures && cell && cell->attr >= 0x80;
        text += cell && !picture ? static_cast<char>(cell->character) : ' ';
    }
    // In a blank row nothing is found and npos + 1 wraps to 0, so the whole row is erased and an
    // empty string remains.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Points to the option instead of copying it, so the value is read when the dump is written.
struct OptionLine {
    const bool* option;
    const char* line;
};

// The order is the precedence: write_first_set prints one line, so ALWAYS must stand before ON and
// ENABLED.
const OptionLine small_floor_lines[] = {
    {&ironman_small_levels, "\n 小さいダンジョン:   ALWAYS"},
    {&always_small_levels, "\n 小さいダンジョン:   ON"},
    {&small_levels, "\n 小さいダンジョン:   ENABLED"},
};
// These do not exclude one another; each that is on gets its line.
const OptionLine hardship_lines[] = {
    {&ironman_shops, "\n 店なし:             ON"},
    {&ironman_downward, "\n 階段を上がれない:   ON"},
    {&ironman_rooms, "\n 普通でない部屋:     ON"},
    {&curse_of_Iluvatar, "\n 悪夢モード:         ON"},
};
const OptionLine arena_floor_lines[] = {
    {&ironman_empty_levels, "\n アリーナ:           ALWAYS"},
    {&empty_levels, "\n アリーナ:           ENABLED"},
};

/// The line of the first option that is on, else `otherwise`.
void write_first_set(File& file, std::span<const OptionLine> lines, const char* otherwise) {
    const auto set = std::ranges::find_if(lines, [](const OptionLine& line) { return *line.option; });
    file.write(set != lines.end() ? set->line : otherwise);
}

// A guardian counts as dead when its species may have none alive. A number outside the species
// table counts as not dead.
bool guardian_is_dead(const Dungeon& dungeon) {
    return species_info.contains(dungeon.final_guardian) && species_info[dungeon.final_guardian].max_alive == 0;
}

} // namespace

void dump_sheet_pages(File& file, creature_record& creature) {
    for (const SheetCopy& copy : sheet_copies) {
        display_character_sheet(copy.page, creature);
        // The rows must be read before the next page is drawn over them.
        for (int y = copy.first_row; y <= copy.last_row; ++y) file.print("%s\n", copied_row(y, copy.blank_pictures));
        if (copy.blank_line_after) file.write("\n");
    }
}

void dump_last_messages(File& file, const creature_record& creature) {
    if (!creature.is_dead) return;
    // A winner's parting message replaces the last messages, and without one the section is left
    // out.
    if (winner_flag != 0) {
        if (creature.parting_message.empty()) return;
        file.write("\n  [*勝利*メッセージ]\n\n");
        file.print("  %s\n", creature.parting_message);
        file.write("\n");
        return;
    }
    file.write("\n  [死ぬ直前のメッセージ]\n\n");
    // The count itself is one beyond the oldest, so the list begins with an empty line.
    for (int age = std::min(message_count(), last_messages); age >= 0; --age) {
        // Goes from old to new, with age 0 the newest. With 100 messages stored, ages 30 to 0 are
        // printed.
        file.print("> %s\n", get_recent_message(age));
    }
    file.write("\n");
}

void dump_option_settings(File& file) {
    file.write("\n  [オプション設定]\n");
    file.write(preserve_mode ? "\n 保存モード:         ON" : "\n 保存モード:         OFF");
    write_first_set(file, small_floor_lines, "\n 小さいダンジョン:   OFF");
    for (const auto& [option, line] : hardship_lines) {
        if (*option) file.write(line);
    }
    write_first_set(file, arena_floor_lines, "\n アリーナ:           OFF");
    file.write("\n");
    if (noscore_flags.any()) file.write("\n 何か不正なことをしてしまっています。\n");
    file.write("\n");
}

void dump_recall_depths(File& file) {
    file.write("\n  [帰還場所]\n\n");
    for (int number = 1; number < d_info.count(); ++number) {
        const Dungeon& dungeon = d_info[number];
        // deepest_level can be shorter than the dungeon table; a dungeon beyond its end counts as
        // not visited.
        const int reached = number < static_cast<int>(deepest_level.size()) ? deepest_level[number] : 0;
        if (dungeon.max_depth == 0 || reached == 0) continue;
        // A dungeon with a guardian is done when that guardian is dead, whatever the depth
        // reached; one without is done at its lowest level.
        const bool done = dungeon.final_guardian != 0 ? guardian_is_dead(dungeon) : reached == dungeon.max_depth;
        file.print("   %c%-12s: %3d 階\n", done ? '!' : ' ', dungeon.name, reached);
    }
}

void dump_arena_record(File& file) {
    const int fight = arena_fight_index;
    // Tested before the other negative values, which hold the number of the lost fight.
    if (fight <= -32767) {
        file.write("\n 闘技場: 敗北\n");
    } else if (fight < 0) {
        // Fights count from 1 and the table from 0: an index of -5 is a defeat in fight 5, against
        // entry 4.
        const int entry = -fight - 1;
        const int species = entry < static_cast<int>(arena_table.size()) ? arena_table[entry].species : 0;
        const std::string name = species_info.contains(species) ? species_info[species].name : "";
        file.print("\n 闘技場: %d回戦で%sの前に敗北\n", -fight, name);
    } else if (fight >= 42) {
        // The tests run from the top down, so 39 to 41 reach the next case and 0 to 38 are printed
        // as wins.
        file.write("\n 闘技場: 真のチャンピオン\n");
    } else if (fight >= 39) {
        file.write("\n 闘技場: チャンピオン\n");
    } else {
        file.print("\n 闘技場: %2d勝\n", fight);
    }
    file.write("\n");
}
