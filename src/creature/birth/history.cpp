/*
 * Lets the player edit the creature's history as a grid of cells, and fills that grid from a text
 * or a preference file. The editor overwrites in place and relies on lines of exactly
 * `history_line_width` bytes, one per cell, which is why text is padded before it gets there.
 * Reading a file works through a shared collector: `append_history_profile_line` adds to it only
 * while `load_history_profile` has it open.
 */
#include "creature/birth/history.h"

#include <optional>
#include <utility>

#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "creature/character_sheet.h"
#include "data/pref_file.h"
#include "model/creature.h"
#include "term/screen.h"

namespace {

constexpr int max_profile_bytes = 1023;
constexpr int first_text_row = 4;
constexpr int text_column = 3;

/// Has a value only while a profile file is being read.
std::optional<std::string> profile_being_read;

void load_history_profile(creature_record& creature) {
    if (!ask_yes_no("プロフィールファイルをロードしますか? ")) return;

    // Opens the collector before the file runs, or the lines it delivers would be ignored.
    profile_being_read.emplace();
    PrefResult result = run_history_pref_file(format_text("histedit-%s.prf", player_base_name));
    // The common file is tried only if the one named after the player is missing, not if that one
    // fails in another way.
    if (result == PrefResult::missing) result = run_history_pref_file("histedit.prf");
    // Takes the text and closes the collector in one step, whatever the result was.
    const std::string text = *std::exchange(profile_being_read, std::nullopt);

    if (result != PrefResult::ok) {
        show_message("プロフィールファイルの読み込みに失敗しました。");
    } else if (trim_text(text).empty()) {
        show_message("有効なプロフィールはこのファイルにありません。");
    } else {
        set_history_text(creature, text);
    }
    show_message();
}

/// Overwrites the cells of the history, whose lines are all of full width. The cursor is never inside a character.
class HistoryEditor {
public:
    explicit HistoryEditor(creature_record& creature) : creature_(creature) {}

    void draw() const {
        for (int row = 0; row < history_line_count; ++row) {
            clear_line_and_put_text(text_column, first_text_row + row, creature_.history[row]);
        }
        // Redraws the whole character under the cursor in colour, so a double-byte one is not
        // split.
        put_text_at(text_column + column_, first_text_row + row_, Colour::light_blue, character_at(line(), column_));
        term_move_cursor(text_column + column_, first_text_row + row_);
    }

    void handle(int code) {
        switch (code) {
        case key::up:
        case control('P'): move_to(row_ - 1, column_); break;
        case key::down:
        case control('N'): move_to(row_ + 1, column_); break;
        case key::left:
        case control('B'): step_left(); break;
        case key::right:
        case control('F'): step_right(); break;
        case key::backspace:
            // In the first cell of the first line this wraps, and the last cell of the last line
            // is blanked.
            step_left();
            overwrite(" ");
            break;
        case control('A'):
            load_history_profile(creature_);
            // The text under the cursor may have changed, and the same column may now be the
            // second half of a character.
            move_to(row_, column_);
            break;
        default: type(code);
        }
    }

private:
    std::string& line() const { return creature_.history[row_]; }

    void move_to(int row, int column) {
        // Wraps one row past either end: -1 becomes the last row, and `history_line_count` becomes
        // 0. The row must be set before the column, as the next line looks at the new row's text.
        row_ = (row + history_line_count) % history_line_count;
        column_ = column > 0 && is_double_byte_start(column - 1, line()) ? column - 1 : column;
    }

    void step_left() {
        if (column_ == 0) return move_to(row_ - 1, history_line_width - 1);
        move_to(row_, column_ - 1);
    }

    void step_right() {
        // Moves by the width of the present character, 1 or 2 cells, and so lands on the start of
        // the next one.
        column_ += text_width(character_at(line(), column_));
        if (column_ >= history_line_width) move_to(row_ + 1, 0);
    }

    void overwrite(std::string_view character) {
        const int last = column_ + text_width(character) - 1;
        // If a double-byte character starts in the last cell to be overwritten, its second half
        // would be left alone. Writing two cells at column 4 over one that starts at 5 therefore
        // blanks cell 6.
        if (is_double_byte_start(last, line())) line()[last + 1] = ' ';
        line().replace(column_, character.size(), character);
    }

    void type(int code) {
        std::string character(1, static_cast<char>(code));
        // A lead byte is half a character, so the other half is read at once and both are written
        // together.
        if (is_lead_byte(code)) {
            character += static_cast<char>(read_key());
            if (character[1] < '@') return;
            // Two cells do not fit in the last column, so the character goes to the start of the
            // next row.
            if (column_ == history_line_width - 1) move_to(row_ + 1, 0);
        } else if (!is_printable(code) && !is_half_width_kana(code)) {
            return;
        }
        overwrite(character);
        step_right();
    }

    creature_record& creature_;
    int row_ = 0;
    int column_ = 0;
};

void show_heading(std::string_view text) {
    erase_row(2);
    put_text_at_default(20, 2, text);
}

} // namespace

// Lines beyond `history_line_count` are dropped, missing ones become blank, and each is padded
// with spaces to the full width the editor needs.
void set_history_text(creature_record& creature, std::string_view text) {
    auto lines = split_text_into_lines(history_line_width + 1, trim_text(text));
    lines.resize(history_line_count);
    for (int row = 0; row < history_line_count; ++row) {
        creature.history[row] = std::move(lines[row]);
        creature.history[row].resize(history_line_width, ' ');
    }
}

void append_history_profile_line(std::string_view text) {
    if (profile_being_read) append_text_bounded(*profile_being_read, text, max_profile_bytes);
}

void edit_history_profile(creature_record& creature) {
    // Copied before the lines are padded, so Escape restores the history exactly, even after a
    // file was loaded.
    const auto original = creature.history;
    for (std::string& line : creature.history) line = fit_text(line, history_line_width);

    display_character_sheet(SheetPage::profile, creature);
    show_heading("(クリーチャーのプロフィール - 編集モード)");
    put_text_at_default(10, 23, "[ カーソルキーで移動、Enterで終了、Ctrl-Aでファイル読み込み ]");

    HistoryEditor editor(creature);
    while (true) {
        editor.draw();
        const int code = read_menu_key();
        if (is_enter_key(code) || code == key::escape) {
            if (code == key::escape) creature.history = original;
            display_character_sheet(SheetPage::profile, creature);
            show_heading(code == key::escape ? "(クリーチャーのプロフィール)"
                                             : "(クリーチャーのプロフィール - 編集済み)");
            return;
        }
        editor.handle(code);
    }
}
