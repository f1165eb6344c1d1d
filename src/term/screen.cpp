/*
 * Writes text and pictures into the current terminal's screen_buffer and marks what changed;
 * nothing reaches the window until term_refresh. Single cells go through store_cell, which ignores
 * places outside the terminal and cells that already hold the same value. Functions with "add" in
 * their name write at the cursor and move it, while those taking a position and a cell or string
 * mostly leave it alone. Two-column characters and pictures occupy two cells, and much of the code
 * keeps such halves from being left without their partner.
 */
#include "term/screen.h"

#include <algorithm>

#include "term/terminal.h"

namespace {

/// What the symbols from the space to 0x7F look like in a map cell that is two columns wide.
constexpr std::string_view full_width_forms = "　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？"
                                              "＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［＼］＾＿"
                                              "‘ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝～■";
constexpr int last_symbol = 0x7F;
// One full-width character a symbol: two bytes in CP932, three where clang-tidy keeps the literal in UTF-8.
static_assert(full_width_forms.size() == std::string_view("　").size() * (last_symbol - ' ' + 1));

TermCell make_cell(CellAttribute attr, char character, int tile_attr = 0, int tile_char = 0) {
    return {attr.byte, static_cast<std::uint8_t>(character), static_cast<std::uint8_t>(tile_attr),
            static_cast<std::uint8_t>(tile_char)};
}

void store_cell(terminal& term, int x, int y, TermCell cell) {
    if (!term.contains(x, y) || term.screen_buffer.at(x, y) == cell) return;
    term.screen_buffer.at(x, y) = cell;
    term.mark_dirty(x, y);
    // The two halves of a character or picture are drawn together.
    if (x > 0 && (cell.is_second_half() || cell.is_filler())) term.mark_dirty(x - 1, y);
}

/// Stores both halves of something two columns wide, or neither.
void store_pair(terminal& term, int x, int y, TermCell left, TermCell right) {
    if (!term.contains(x, y) || !term.contains(x + 1, y)) return;
    store_cell(term, x, y, left);
    store_cell(term, x + 1, y, right);
}

void store_double_byte(terminal& term, int x, int y, TermCell cell, std::string_view bytes) {
    // The right half is built before the left one gets its mark. If it carried first_half_bit too,
    // term_erase_cells would take it for a left half and erase one cell too many.
    const TermCell second_half = make_cell(cell.attr | TermCell::second_half_bit, bytes[1]);
    cell.attr |= TermCell::first_half_bit;
    cell.character = bytes[0];
    store_pair(term, x, y, cell, second_half);
}

bool holds_second_half(const terminal& term, int x, int y) {
    return term.contains(x, y) && term.screen_buffer.at(x, y).is_second_half();
}

/// Turns what is left of an overwritten character into a space of its colour.
void blank_orphaned_half(terminal& term, int x, int y) {
    if (!term.contains(x, y)) return;
    TermCell cell = term.screen_buffer.at(x, y);
    // Storing the bare colour drops the marks of a half, so the cell counts as ordinary text
    // again.
    cell.attr = static_cast<std::uint8_t>(cell.colour());
    cell.character = ' ';
    store_cell(term, x, y, cell);
}

std::string_view before_nul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

/// False when the cursor has reached the end of its row.
bool advance_cursor(terminal& term, int columns) {
    TermCursor& cursor = term.screen_buffer.cursor;
    // The cursor may rest at x == width, one past the last column. It is then unusable until
    // term_move_cursor places it again.
    cursor.x = std::min(cursor.x + columns, term.width);
    cursor.unusable = cursor.x == term.width;
    return !cursor.unusable;
}

} // namespace

TermPoint term_get_cursor() {
    const TermCursor& cursor = current_terminal->screen_buffer.cursor;
    return {cursor.x, cursor.y};
}

bool term_move_cursor(int x, int y) {
    // A place outside the terminal leaves the cursor where it was.
    if (!current_terminal->contains(x, y)) return false;
    TermCursor& cursor = current_terminal->screen_buffer.cursor;
    cursor.x = x;
    cursor.y = y;
    cursor.unusable = false;
    return true;
}

bool term_cursor_visible() {
    return current_terminal->screen_buffer.cursor.visible;
}

void term_set_cursor_visible(bool visible) {
    current_terminal->screen_buffer.cursor.visible = visible;
}

void term_set_cell(int x, int y, CellAttribute attr, char character, int tile_attr, int tile_char) {
    store_cell(*current_terminal, x, y, make_cell(attr, character, tile_attr, tile_char));
}

void term_set_cell_wide(int x, int y, CellAttribute attr, char character, int tile_attr, int tile_char) {
    terminal& term = *current_terminal;
    TermCell cell = make_cell(attr, character, tile_attr, tile_char);
    if (!bigtile_active) {
        store_cell(term, x, y, cell);
    } else if (cell.is_picture()) {
        // The lower layer counts as a picture only if both its bytes have the picture bit;
        // otherwise it is cleared.
        if ((tile_attr & tile_char & TermCell::picture_bit) == 0) cell.tile_attr = cell.tile_char = 0;
        store_cell(term, x, y, cell);
        store_cell(term, x + 1, y, {TermCell::filler_attr, TermCell::filler_char});
    } else if (cell.character >= ' ' && cell.character <= last_symbol) {
        // Each form takes two bytes, in order from the space. 'A' is 0x41, so its form starts at 2
        // * (0x41 - 0x20) = 66.
        store_double_byte(term, x, y, cell, full_width_forms.substr(2 * (cell.character - ' ')));
    } else {
        store_cell(term, x, y, cell);
        // Other characters have no wide form, so a white space fills the second column.
        store_cell(term, x + 1, y, make_cell(Colour::white, ' '));
    }
}

void term_write_string(int x, int y, int count, CellAttribute attr, std::string_view text) {
    terminal& term = *current_terminal;
    // A negative count becomes a huge unsigned number, which takes the whole text.
    text = before_nul(text.substr(0, static_cast<std::size_t>(count)));
    if (text.empty()) return;

    // Writing from the right half of a character destroys it, so its left half becomes a space
    // first.
    if (holds_second_half(term, x, y)) blank_orphaned_half(term, x - 1, y);

    // With a picture attribute every byte is a cell of its own, even one with the value of a lead
    // byte.
    const bool is_text = (attr.byte & TermCell::picture_bit) == 0;
    while (!text.empty() && x < term.width) {
        const int size = is_text && is_lead_byte(text[0]) ? 2 : 1;
        // Stops at a lead byte without its trail byte, and at a pair that would cross the right
        // edge: in 80 columns, none can start at column 79.
        if (size > text_width(text) || x + size > term.width) break;
        const TermCell cell = make_cell(attr, text[0]);
        if (size == 2) {
            store_double_byte(term, x, y, cell, text);
        } else {
            store_cell(term, x, y, cell);
        }
        text.remove_prefix(size);
        x += size;
    }

    // `x` is now just past the text. A right half found there has lost its left half to the last
    // cell written.
    if (holds_second_half(term, x, y)) blank_orphaned_half(term, x, y);
}

bool term_put_char_at(int x, int y, CellAttribute attr, char character) {
    if (!current_terminal->contains(x, y) || character == '\0') return false;
    term_set_cell(x, y, attr, character);
    return true;
}

bool term_add_char(CellAttribute attr, char character) {
    const TermCursor& cursor = current_terminal->screen_buffer.cursor;
    if (cursor.unusable || character == '\0') return false;
    term_set_cell(cursor.x, cursor.y, attr, character);
    // False here means that the row is full; the character itself has been written.
    return advance_cursor(*current_terminal, 1);
}

bool term_add_char_wide(CellAttribute attr, char character) {
    const TermCursor& cursor = current_terminal->screen_buffer.cursor;
    if (cursor.unusable || character == '\0') return false;
    term_set_cell_wide(cursor.x, cursor.y, attr, character);
    return advance_cursor(*current_terminal, bigtile_active ? 2 : 1);
}

bool term_add_string(int count, CellAttribute attr, std::string_view text) {
    terminal& term = *current_terminal;
    const TermCursor& cursor = term.screen_buffer.cursor;
    if (cursor.unusable) return false;

    const int room = term.width - cursor.x;
    // A negative count takes as much as fits between the cursor and the right edge.
    text = before_nul(text.substr(0, count < 0 ? room : std::min(count, room)));
    term_write_string(cursor.x, cursor.y, whole_text, attr, text);
    return advance_cursor(term, text_width(text));
}

bool term_put_string_n_at(int x, int y, int count, CellAttribute attr, std::string_view text) {
    return term_move_cursor(x, y) && term_add_string(count, attr, text);
}

bool term_put_text_vertical(int x, int y, int count, std::string_view text) {
    int taken = 0;
    for (const std::string_view character : characters_of(before_nul(text))) {
        // The count measures text width, not rows, and is tested before each character. A count of
        // 3 therefore lets two double-byte characters through.
        if (count >= 0 && taken >= count) break;
        if (!term_put_string_n_at(x, y++, whole_text, Colour::white, character)) return false;
        taken += text_width(character);
    }
    return true;
}

bool term_erase_cells(int x, int y, int count) {
    if (!term_move_cursor(x, y)) return false;
    terminal& term = *current_terminal;
    // The end is fixed before `x` may step back, so including a left half does not shorten the
    // range.
    int end = x + std::min(count, term.width - x);

    const TermCell first = term.screen_buffer.at(x, y);
    if (x > 0 && (first.is_second_half() || first.is_filler())) --x;

    for (; x < end; ++x) {
        const TermCell cell = term.screen_buffer.at(x, y);
        if (cell.attr == term.blank_attr && cell.character == term.blank_char) continue;
        const bool continues = (cell.attr & TermCell::first_half_bit) != 0 && !cell.is_picture();
        // If the last cell to erase is the left half of a character, the range grows by one to
        // take the right half along.
        if (continues && x + 1 == end && end < term.width) ++end;
        store_cell(term, x, y, {term.blank_attr, term.blank_char});
    }
    return true;
}

void term_clear_all() {
    terminal& term = *current_terminal;
    // The cells are filled directly, without store_cell's dirty marks, so the whole terminal is
    // marked afterwards.
    for (auto& row : term.screen_buffer.rows) std::ranges::fill(row, TermCell{term.blank_attr, term.blank_char});
    term_move_cursor(0, 0);
    term.mark_all_dirty();
    // The next refresh then clears the window itself before it draws.
    term.full_redraw_pending = true;
}

std::optional<TermCell> term_read_cell(int x, int y) {
    if (!current_terminal->contains(x, y)) return std::nullopt;
    // This is the cell as last written, which may not have been drawn yet.
    return current_terminal->screen_buffer.at(x, y);
}
