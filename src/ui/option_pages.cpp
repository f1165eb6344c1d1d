// The pages of yes/no options, and the cheat and autosave pages that work the same way.

#include <vector>

#include "core/colour.h"
#include "core/file_viewer.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keymaps.h"
#include "core/keys.h"
#include "core/screen_text.h"
#include "model/game_run.h"
#include "model/options.h"
#include "save/play_record.h"
#include "term/screen.h"
#include "ui/option_menus.h"

namespace {

// options_of_page() leaves out whatever exceeds this number.
constexpr int max_page_rows = 24;
// The line formats pad the description to 48 columns and add a colon and a space, so column 50 is
// where the yes/no text starts.
constexpr int cursor_column = 50;
/// On the auto-destroy page the options from the fourth on stand below a note.
constexpr int first_row_below_note = 3;
// Leaves room for the note on row 6: entry 2 stands on row 4, and entry 3 on row 3 + 2 + 3 = 8.
constexpr int rows_skipped_by_note = 3;

// Both texts are equally wide on the screen, so drawing one over the other leaves no remains. The
// option pages rely on this because they do not clear the screen after each key.
const char* yes_no_text(const option_record& option) {
    return *option.variable ? "はい  " : "いいえ";
}

/// The option's row on the screen.
int screen_row(OptionPage page, int entry) {
    const bool below_note = page == OptionPage::auto_destroy && entry >= first_row_below_note;
    return entry + 2 + (below_note ? rows_skipped_by_note : 0);
}

// The format receives the description, the yes/no text and the option's name, in that order.
void draw_option_line(const option_record& option, int row, bool under_cursor, std::string_view format) {
    put_text_at(0, row, under_cursor ? Colour::light_blue : Colour::white,
                format_text(format, option.description, yes_no_text(option), option.name));
}

/// The movement that a key asks for on an option page: the key itself, or the digit of its direction.
int page_key(int key) {
    // Only the four straight directions are translated. edit_option() then reads 8 and 2 as
    // previous and next, and 4 and 6 as no and yes.
    const int direction = key_to_direction(key);
    if (direction == 2 || direction == 4 || direction == 6 || direction == 8) return '0' + direction;
    return key;
}

// The option's name serves as the tag within the help file. The screen is left blank, so the
// calling loop has to draw its page again.
void show_option_help(const option_record& option) {
    show_text_file(true, format_text("joption.txt#%s", option.name));
    term_clear_all();
}

// Returns pointers into option_table, in table order.
std::vector<const option_record*> options_of_page(OptionPage page) {
    std::vector<const option_record*> rows;
    for (const option_record& option : option_table) {
        // Options without a variable are skipped here, which is what lets the drawing and editing
        // code dereference `variable` without a test.
        if (option.variable != nullptr && option.page == page && rows.size() < max_page_rows) rows.push_back(&option);
    }
    return rows;
}

bool page_is_read_only(OptionPage page) {
    // Birth options can be changed until the character is ready; after that it takes both wizard
    // mode and the debug option.
    return page == OptionPage::birth && character_ready && !(wizard_mode && allow_debug_opts);
}

/// What a key does to the option under the cursor of a yes/no page; false for a key that does nothing.
enum class PageStep { none, next, previous, stay };

// Changes the option and reports where the cursor goes, leaving the move itself to moved_cursor().
// With `toggles` false, the t key counts as unknown.
PageStep edit_option(const option_record& option, int key, bool read_only, bool toggles) {
    switch (key) {
    case key::enter:
    case key::line_feed:
    case ' ':
    case '2': return PageStep::next;
    case '-':
    case '8': return PageStep::previous;
    case 'y':
    case 'Y':
    case '6':
        // A refused change answers `stay` rather than `none`, so the caller does not beep.
        if (read_only) return PageStep::stay;
        set_option(option, true);
        return PageStep::next;
    case 'n':
    case 'N':
    case '4':
        if (read_only) return PageStep::stay;
        set_option(option, false);
        return PageStep::next;
    case 't':
    case 'T':
        if (!toggles) return PageStep::none;
        if (!read_only) set_option(option, !*option.variable);
        return PageStep::stay;
    default: return PageStep::none;
    }
}

int moved_cursor(int cursor, PageStep step, int count) {
    if (step == PageStep::next) return (cursor + 1) % count;
    // Adding count first avoids a negative remainder: with 5 rows, previous from 0 gives 4. The
    // count must not be zero.
    if (step == PageStep::previous) return (cursor + count - 1) % count;
    return cursor;
}

/// The mark that a cheat option leaves in `noscore_flags`.
Flags<NoScore> cheat_mark(const option_record& option) {
    // Packs the option's word and bit into one number: word 2 with bit 3 gives 2 * 256 + 3 = 515.
    return Flags<NoScore>::from_word(option.word * 256U + option.bit);
}

void turn_cheat_on(const option_record& option) {
    // The play record gets this line only for the first cheat, so the test must come before the
    // mark is added. Nothing on this page takes a mark away again, not even switching the option
    // off.
    if (noscore_flags.none())
        record_play_event(PlayEvent::free_text, 0, "詐欺オプションをONにして、スコアを残せなくなった。");
    noscore_flags |= cheat_mark(option);
    set_option(option, true);
}

// The entries start on row 2 and the warning on row 11, so the table has room for nine entries.
void draw_cheat_page(int cursor) {
    term_clear_all();
    put_text_at_default(0, 0,
                        format_text("%s ( リターンで次へ, y/n でセット, ESC で決定 )", "詐欺師は決して勝利できない！"));
    for (int entry = 0; entry < static_cast<int>(cheat_option_table.size()); ++entry)
        draw_option_line(cheat_option_table[entry], entry + 2, entry == cursor, "%-48s: %s (%s)");
    put_text_at_default(0, 11, "                                 <<  注意  >>");
    put_text_at_default(0, 12, "      詐欺オプションを一度でも設定すると、スコア記録が残らなくなります！");
    put_text_at_default(0, 13, "      後に解除してもダメですので、勝利者を目指す方はここのオプションはい");
    put_text_at_default(0, 14, "      じらないようにして下さい。");
    // Comes after all the drawing, so that the terminal cursor ends on the yes/no text of the
    // selected row.
    term_move_cursor(cursor_column, cursor + 2);
}

void draw_autosave_page(int cursor) {
    term_clear_all();
    put_text_at_default(0, 0,
                        format_text("%s ( リターンで次へ, y/n でセット, F で頻度を入力, ESC で決定 ) ", "自動セーブ"));
    for (int entry = 0; entry < static_cast<int>(autosave_option_table.size()); ++entry)
        draw_option_line(autosave_option_table[entry], entry + 2, entry == cursor, "%-48s: %s (%s)");
    clear_line_and_put_text(0, 5, format_text("自動セーブの頻度： %d ターン毎", autosave_frequency));
    term_move_cursor(cursor_column, cursor + 2);
}

} // namespace

void option_page_menu(OptionPage page, std::string_view title) {
    // Decided once on entry, so the page keeps the same mode for as long as it is open.
    const bool read_only = page_is_read_only(page);
    const auto rows = options_of_page(page);
    // An empty page has no row to select, and the cursor arithmetic below would divide by zero.
    if (rows.empty()) return;
    const int count = static_cast<int>(rows.size());
    int cursor = 0;
    // Cleared only once; later passes draw over the same rows, and show_option_help() does its own
    // clearing.
    term_clear_all();
    while (true) {
        put_text_at_default(
            0, 0, format_text("%s (リターン:次, %sESC:終了, ?:ヘルプ) ", title, read_only ? "" : "y/n:変更, "));
        if (page == OptionPage::auto_destroy)
            put_text_at(6, 6, Colour::yellow, "以下のオプションは、簡易自動破壊を使用するときのみ有効");
        for (int entry = 0; entry < count; ++entry)
            draw_option_line(*rows[entry], screen_row(page, entry), entry == cursor, "%-48s: %s (%.19s)");
        term_move_cursor(cursor_column, screen_row(page, cursor));

        const int key = page_key(read_key());
        if (key == key::escape) return;
        if (key == '?') {
            show_option_help(*rows[cursor]);
            continue;
        }
        const PageStep step = edit_option(*rows[cursor], key, read_only, true);
        if (step == PageStep::none) beep_and_discard_keys();
        cursor = moved_cursor(cursor, step, count);
    }
}

void cheat_options_page() {
    const int count = static_cast<int>(cheat_option_table.size());
    int cursor = 0;
    while (true) {
        draw_cheat_page(cursor);
        const int key = page_key(read_key());
        const option_record& option = cheat_option_table[cursor];
        if (key == key::escape) return;
        if (key == '?') {
            show_option_help(option);
            continue;
        }
        // Yes is caught before edit_option(), which would set the option without leaving a mark in
        // noscore_flags.
        if (key == 'y' || key == 'Y' || key == '6') {
            turn_cheat_on(option);
            cursor = moved_cursor(cursor, PageStep::next, count);
            continue;
        }
        // Only switching off and moving are left for this call. Toggling is disabled because it
        // could switch a cheat on without its mark.
        const PageStep step = edit_option(option, key, false, false);
        if (step == PageStep::none) beep_and_discard_keys();
        cursor = moved_cursor(cursor, step, count);
    }
}

void autosave_options_page() {
    int cursor = 0;
    while (true) {
        draw_autosave_page(cursor);
        const int key = read_key();
        if (key == key::escape) return;
        if (key == '?') {
            show_text_file(true, "joption.txt#Autosave");
            term_clear_all();
        } else if (key == 'f' || key == 'F') {
            // The largest interval in the cycle, 25000, still fits in 16 bits.
            autosave_frequency = static_cast<std::int16_t>(next_autosave_frequency());
        } else if (edit_option(autosave_option_table[cursor], key, false, false) != PageStep::none) {
            // This page works with two rows, 0 and 1, so next and previous both lead to the other
            // one: 1 - 0 = 1 and 1 - 1 = 0.
            cursor = 1 - cursor;
        } else {
            beep_and_discard_keys();
        }
    }
}
