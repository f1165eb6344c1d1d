/*
 * Sets terminals up, picks the one that drawing acts on, and saves, restores and resizes its
 * contents. Apart from setup and switching, the functions work on `current_terminal`, and only
 * `term_send_request` checks it for null. The buffers of a terminal share its width and height, so
 * one can replace another whole; replacing `screen_buffer` has to be followed by marking
 * everything dirty.
 */
#include "term/terminal.h"

#include <algorithm>

namespace {

// Cells that still fit keep their place. A cursor left outside is flagged, not moved: going from
// 80 to 60 columns makes one at x = 70 unusable.
void resize_buffer(window_buffer& buffer, int columns, int rows) {
    buffer.rows.resize(rows);
    for (auto& row : buffer.rows) row.resize(columns);
    if (buffer.cursor.x >= columns || buffer.cursor.y >= rows) buffer.cursor.unusable = true;
}

} // namespace

void term_create(terminal& term, int key_queue_size, int rows, int columns) {
    term = terminal{};
    term.key_queue.resize(key_queue_size);
    term.width = std::min(columns, max_terminal_size);
    term.height = std::min(rows, max_terminal_size);
    term.shown_buffer = term.screen_buffer = window_buffer(term.width, term.height);
    term.mark_all_dirty();
    term.full_redraw_pending = true;

    term.cursor_hook = [](int, int) {};
    // Looks `cursor_hook` up at each call, so a front end that replaces only that hook changes
    // this one too.
    term.big_cursor_hook = [](int x, int y) { current_terminal->cursor_hook(x, y); };
    term.wipe_hook = [](int, int, int) {};
    term.text_hook = [](int, int, Colour, std::string_view) {};
    term.picture_hook = [](int, int, TermCell) {};
}

bool term_make_current(terminal* term) {
    if (term == current_terminal) return false;
    // Still reaches the terminal being left; the request with 1 below goes to the new one.
    term_send_request(REQ_MADE_CURRENT, 0);
    if (term != nullptr && !term->ready) {
        if (term->start_hook) term->start_hook(*term);
        term->ready = true;
    }
    current_terminal = term;
    term_send_request(REQ_MADE_CURRENT, 1);
    return true;
}

int term_send_request(TermRequest code, int value) {
    if (current_terminal == nullptr || !current_terminal->request_hook) return -1;
    return current_terminal->request_hook(code, value);
}

int term_call_user_hook() {
    return current_terminal->user_hook ? current_terminal->user_hook(0) : -1;
}

TermSize term_get_size() {
    return {current_terminal->width, current_terminal->height};
}

void term_save_screen() {
    current_terminal->saved_buffer = current_terminal->screen_buffer;
}

void term_load_screen() {
    terminal& term = *current_terminal;
    // With nothing saved yet, this loads default cells.
    if (!term.saved_buffer) term.saved_buffer.emplace(term.width, term.height);
    term.screen_buffer = *term.saved_buffer;
    term.mark_all_dirty();
}

void term_keep_covered_screen() {
    current_terminal->covered_buffers.push_back(current_terminal->screen_buffer);
}

void term_put_back_covered_screen() {
    terminal& term = *current_terminal;
    if (term.covered_buffers.empty()) return;
    term.screen_buffer = std::move(term.covered_buffers.back());
    term.covered_buffers.pop_back();
    term.mark_all_dirty();
}

ResizeResult term_change_size(int columns, int rows) {
    if (columns < 1 || rows < 1) return ResizeResult::refused;
    columns = std::min(columns, max_terminal_size);
    rows = std::min(rows, max_terminal_size);

    terminal& term = *current_terminal;
    if (columns == term.width && rows == term.height && bigtile_wanted == bigtile_active) {
        return ResizeResult::unchanged;
    }
    bigtile_active = bigtile_wanted;

    resize_buffer(term.shown_buffer, columns, rows);
    resize_buffer(term.screen_buffer, columns, rows);
    // Stored screens must follow the new size, because restoring one replaces `screen_buffer`
    // without checking its dimensions.
    if (term.saved_buffer) resize_buffer(*term.saved_buffer, columns, rows);
    for (window_buffer& covered : term.covered_buffers) resize_buffer(covered, columns, rows);
    term.width = columns;
    term.height = rows;
    term.full_redraw_pending = true;
    // Sizes `dirty_columns` by `height`, so the new size must be set first.
    term.mark_all_dirty();

    if (term.resize_hook) term.resize_hook();
    return ResizeResult::done;
}
