/*
 * Brings the window in line with what the game has written. screen_buffer holds the wanted cells
 * and shown_buffer those last drawn; only cells inside the dirty ranges are compared, and those
 * that differ go to the front end's hooks. term_refresh erases the old cursor, paints the rows and
 * draws the new cursor, in that order. Every cell painted is copied to shown_buffer, which must
 * keep matching the window.
 */
#include <algorithm>
#include <string>

#include "term/screen.h"
#include "term/terminal.h"

namespace {

bool starts_double_byte(const terminal& term, const window_buffer& buffer, int x, int y) {
    // The last column cannot start a pair, and testing that first keeps the read of x + 1 inside
    // the row.
    return x + 1 < term.width && buffer.at(x, y).is_first_half() && !buffer.at(x + 1, y).is_picture();
}

bool starts_wide_picture(const terminal& term, const window_buffer& buffer, int x, int y) {
    return x + 1 < term.width && buffer.at(x, y).is_picture() && buffer.at(x + 1, y).is_filler();
}

/// Draws the changed cells of one row, joining neighbours of one colour into a single call.
class RowPainter {
public:
    RowPainter(terminal& term, int y) : term_(term), y_(y) {}

    void paint(DirtyRange columns) {
        for (int x = columns.min; x <= columns.max;) {
            // Either half of a character or a picture that changed draws both: the right half cannot be drawn alone.
            const bool is_character = starts_double_byte(term_, term_.screen_buffer, x, y_);
            const bool is_pair = is_character || starts_wide_picture(term_, term_.screen_buffer, x, y_);
            if (has_changed(x) || (is_pair && has_changed(x + 1))) {
                paint_cell(x);
                // The second byte joins the run without a colour test, so a flush can never split
                // a character.
                if (is_character) add_to_run(x + 1, show_cell(x + 1));
                // The right half of a picture is only recorded as shown. Without this it would
                // count as changed at the next refresh.
                if (is_pair && !is_character) show_cell(x + 1);
            } else {
                // A run is drawn from one starting column, so an unchanged cell has to end it.
                flush_run();
            }
            x += is_pair ? 2 : 1;
        }
        flush_run();
    }

private:
    bool has_changed(int x) const { return term_.screen_buffer.at(x, y_) != term_.shown_buffer.at(x, y_); }
    TermCell show_cell(int x) { return term_.shown_buffer.at(x, y_) = term_.screen_buffer.at(x, y_); }

    void paint_cell(int x) {
        const TermCell cell = show_cell(x);
        if (cell.is_filler() || cell.is_picture()) {
            flush_run();
            // A filler's bytes also pass is_picture, so it needs this test of its own to stay
            // undrawn.
            if (!cell.is_filler()) term_.picture_hook(x, y_, cell);
            return;
        }
        // The flush must come before the new colour is stored, since it draws the waiting text in
        // the old one.
        if (cell.colour() != run_colour_) flush_run();
        run_colour_ = cell.colour();
        add_to_run(x, cell);
    }

    void add_to_run(int x, TermCell cell) {
        if (run_.empty()) run_start_ = x;
        run_ += static_cast<char>(cell.character);
    }

    void flush_run() {
        if (run_.empty()) return;
        if (run_colour_ == Colour::dark) {
            term_.wipe_hook(run_start_, y_, text_width(run_));
        } else {
            term_.text_hook(run_start_, y_, run_colour_, run_);
        }
        run_.clear();
    }

    terminal& term_;
    int y_;
    std::string run_;
    int run_start_ = 0;
    Colour run_colour_ = Colour::dark;
};

void clear_window(terminal& term) {
    term_send_request(REQ_CLEAR);
    // No written cell has these tile layers, so every cell is drawn again.
    const TermCell cleared{term.blank_attr, term.blank_char, term.blank_attr, term.blank_char};
    // Cells are compared with their tile layers included, so these values differ even from a blank
    // cell.
    for (auto& row : term.shown_buffer.rows) std::ranges::fill(row, cleared);
    term.shown_buffer.cursor = {};
    term.mark_all_dirty();
    term.full_redraw_pending = false;
}

// Redraws what lies under the old cursor from shown_buffer. The cell itself may be unchanged, and
// paint_dirty_rows would then leave the cursor standing there.
void erase_old_cursor(terminal& term) {
    const window_buffer& shown = term.shown_buffer;
    if (!shown.cursor.is_shown()) return;
    const int x = shown.cursor.x;
    const int y = shown.cursor.y;
    const TermCell cell = shown.at(x, y);
    if (cell.is_picture()) {
        term.picture_hook(x, y, cell);
    } else if (cell.attr == 0) {
        term.wipe_hook(x, y, 1);
    } else {
        // Half a character cannot be drawn.
        const int start = x > 0 && cell.is_second_half() ? x - 1 : x;
        std::string text(1, static_cast<char>(shown.at(start, y).character));
        if (start < x || starts_double_byte(term, shown, x, y)) {
            text += static_cast<char>(shown.at(start + 1, y).character);
        }
        term.text_hook(start, y, cell.colour(), text);
    }
}

void paint_dirty_rows(terminal& term) {
    for (int y = term.dirty_rows.min; y <= term.dirty_rows.max; ++y) {
        if (term.dirty_columns[y].empty()) continue;
        RowPainter(term, y).paint(term.dirty_columns[y]);
        term.dirty_columns[y] = {};
        term_send_request(REQ_ROW_DONE, y);
    }
    term.dirty_rows = {};
}

void draw_new_cursor(terminal& term) {
    // The position comes from the wanted screen but the cells from shown_buffer, which the
    // painting has just brought up to date. A cursor on a two-column character or picture takes
    // the big hook.
    const TermCursor& cursor = term.screen_buffer.cursor;
    if (!cursor.is_shown()) return;
    const window_buffer& shown = term.shown_buffer;
    const bool on_wide_picture = cursor.x + 1 < term.width && shown.at(cursor.x + 1, cursor.y).is_filler();
    if (on_wide_picture || starts_double_byte(term, shown, cursor.x, cursor.y)) {
        term.big_cursor_hook(cursor.x, cursor.y);
    } else {
        term.cursor_hook(cursor.x, cursor.y);
    }
}

} // namespace

bool term_refresh() {
    terminal& term = *current_terminal;
    const bool cursor_changed = term.screen_buffer.cursor != term.shown_buffer.cursor;
    // A moved cursor alone is reason enough to draw, even with no dirty row.
    if (!term.ready || (term.dirty_rows.empty() && !cursor_changed && !term.full_redraw_pending)) return false;

    if (term.full_redraw_pending) clear_window(term);
    erase_old_cursor(term);
    paint_dirty_rows(term);
    draw_new_cursor(term);
    term.shown_buffer.cursor = term.screen_buffer.cursor;
    term_send_request(REQ_REFRESH_DONE);
    return true;
}

void term_full_redraw() {
    // The flag makes term_refresh go on even when no cell or cursor has changed.
    current_terminal->full_redraw_pending = true;
    term_refresh();
}
