/*
 * Writes coloured text to the terminal and wraps it at the right edge. The wrapping keeps no
 * buffer of its own: it reads the cells already on the row, erases the part that has to move and
 * adds it again below. The terminal's cursor therefore carries the position from one character to
 * the next.
 */
#include "core/screen_text.h"

#include <vector>

#include "term/screen.h"

namespace {

/// The column from which the row's end goes to the next row along with `character`; `cursor.x` for none of it.
int find_wrap_column(std::string_view character, TermPoint cursor, int width) {
    if (character.size() == 2) {
        const auto before = term_read_cell(cursor.x - 2, cursor.y);
        const bool needs_company = character == "。" || character == "、";
        // These two marks should not begin a row alone, so the character two cells back goes with
        // them if it is a first half.
        return needs_company && before && before->is_first_half() ? cursor.x - 2 : cursor.x;
    }
    for (int x = width - 2; x >= 0; --x) {
        const int byte = term_read_cell(x, cursor.y)->character;
        // The space stays behind and the word after it moves, while an opening bracket moves along
        // with its word. A bracket in column 0 is passed over, as moving it would take the whole
        // row.
        if (byte == ' ') return x + 1;
        if (byte == '(' && x > 0) return x;
    }
    return cursor.x;
}

/// Continues on the next row with the cells from `column` up to the cursor. False at the bottom.
bool break_row(int column, TermPoint cursor) {
    std::vector<TermCell> moved;
    // The cells must be copied before the row's end is erased. Erasing the next row comes last
    // because it leaves the cursor where the moved cells go.
    for (int x = column; x < cursor.x; ++x) {
        if (const auto cell = term_read_cell(x, cursor.y)) moved.push_back(*cell);
    }
    term_erase_cells(column, cursor.y);
    if (!term_erase_cells(0, cursor.y + 1)) return false;
    for (const TermCell cell : moved) term_add_char(cell.attr, static_cast<char>(cell.character));
    return true;
}

} // namespace

void put_text_at(int x, int y, Colour colour, std::string_view text) {
    term_put_string_n_at(x, y, whole_text, colour, text);
}

void put_text_at_default(int x, int y, std::string_view text) {
    put_text_at(x, y, Colour::white, text);
}

void clear_line_and_put_text(int x, int y, std::string_view text) {
    clear_line_and_put_text(x, y, Colour::white, text);
}

void clear_line_and_put_text(int x, int y, Colour colour, std::string_view text) {
    if (term_erase_cells(x, y)) term_add_string(colour, text);
}

void erase_row(int y, int x) {
    term_erase_cells(x, y);
}

void erase_rows_from(int y) {
    for (; y < term_get_size().height; ++y) erase_row(y);
}

void print_wrapped_text(Colour colour, std::string_view text) {
    const auto [width, height] = term_get_size();
    // Nothing is begun in the last two columns of the bottom row.
    if (const auto [x, y] = term_get_cursor(); y == height - 1 && x > width - 3) return;

    const int attr = static_cast<int>(colour);
    for (std::string_view character : characters_of(text)) {
        const TermPoint cursor = term_get_cursor();
        if (character == "\n") {
            erase_row(cursor.y + 1);
            return;
        }
        if (character.size() == 1 && !is_printable(character[0])) character = " ";

        // The last column is left to spaces: at width 80 a letter still fits in column 78 but
        // wraps from column 79, and a double-byte character wraps from column 78.
        const bool at_edge = cursor.x + text_width(character) >= width && character != " ";
        if (at_edge && !break_row(find_wrap_column(character, cursor, width), cursor)) return;

        term_add_char(attr | TermCell::first_half_bit, character[0]);
        if (character.size() == 2) term_add_char(attr | TermCell::second_half_bit, character[1]);
    }
}
