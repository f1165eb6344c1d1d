/*
 * Lays the lines out on a saved screen, stops for a key after each full page that has more to
 * follow, and closes with a last prompt.
 */
#include "effect/self_knowledge/report_pager.h"

#include "core/colour.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "term/screen.h"

namespace {

constexpr int text_column = 5;
constexpr int first_line_row = 2;
constexpr int last_line_row = 21;

void blank_rows(int first, int last, int column) {
    for (int row = first; row <= last; ++row) term_erase_cells(column, row);
}

} // namespace

void show_report_pages(std::string_view title, const std::vector<std::string>& lines) {
    show_message();
    const SavedScreen saved;
    blank_rows(1, 23, 3);
    put_text_at(text_column, 1, Colour::white, title);
    int row = first_line_row;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::string_view text = lines[line];
        // Keeps the text up to its first newline; without one, find gives npos and the whole line
        // stays.
        clear_line_and_put_text(text_column, row, Colour::white, text.substr(0, text.find('\n')));
        // The row advances even on the last line, so after exactly twenty lines the closing prompt
        // lands on row 22.
        if (row++ < last_line_row || line + 1 == lines.size()) continue;
        put_text_at(text_column, last_line_row + 1, Colour::white, "-- 続く --");
        read_key();
        blank_rows(3, last_line_row + 1, text_column);
        row = first_line_row;
    }
    put_text_at(3, row, Colour::white, "[何かキーを押すとゲームに戻ります]");
    read_key();
    show_message();
}
