/*
 * Asks the player which stat to raise and raises it. ask_for_stat draws the menu and returns a
 * choice, confirm_stat asks for a yes, and raise_stat_of_choice repeats both until the player
 * agrees.
 */
#include "creature/growth/stat_choice.h"

#include "core/format.h"
#include "core/key_input.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "creature/stats.h"
#include "model/creature.h"

namespace {

constexpr PerStat<const char*> choice_lines = {"        a) 腕力 (現在値 %s)", "        b) 知能 (現在値 %s)",
                                               "        c) 賢さ (現在値 %s)", "        d) 器用 (現在値 %s)",
                                               "        e) 耐久 (現在値 %s)", "        f) 魅力 (現在値 %s)"};

constexpr int menu_column = 14;
constexpr int question_row = 1;
constexpr int first_stat_row = 2;

int row_of(Stat stat) {
    return first_stat_row + index_of(stat);
}

Stat ask_for_stat(const creature_record& player) {
    for (const Stat stat : all_stats) {
        // Shows the undrained value, because increase_stat restores a drained stat before raising
        // it.
        clear_line_and_put_text(menu_column, row_of(stat),
                                format_text(choice_lines[stat], format_stat_value(player.stat_undrained[stat])));
    }
    erase_row(first_stat_row + stat_count, menu_column);
    clear_line_and_put_text(menu_column, question_row, "        どの能力値を上げますか？");

    while (true) {
        // The letters follow the order of all_stats, so 'c' gives index 2. Other keys are ignored,
        // which leaves no way to cancel.
        const int index = read_key() - 'a';
        if (index >= 0 && index < stat_count) return all_stats[index];
    }
}

bool confirm_stat(Stat chosen) {
    for (const Stat stat : all_stats) {
        // Leaves only the chosen row on view, so after a refusal ask_for_stat has to draw the
        // whole menu again.
        if (stat != chosen) erase_row(row_of(stat), menu_column);
    }
    return ask_yes_no("よろしいですか？");
}

} // namespace

void raise_stat_of_choice(creature_record& player) {
    const SavedScreen saved;
    Stat stat = ask_for_stat(player);
    while (!confirm_stat(stat)) stat = ask_for_stat(player);
    increase_stat(player, stat);
}
