/*
 * Turns a mouse drag over the main window into a rectangle of cells, shows it inverted and puts
 * its text on the clipboard. Pixels become cells in cell_under, and the shared selection holds the
 * two corners between calls. A drag runs through begin, extend and finish in that order; extend
 * and finish do nothing unless a selection is active.
 */
#include "platform/selection.h"

#include <algorithm>

#include "platform/drawing.h"
#include "platform/front_window.h"
#include "term/terminal.h"

namespace {

constexpr char pattern_char = 127;

struct CellRect {
    int left;
    int top;
    int width;
    int height;
};

// Both corners belong to the rectangle, hence the added 1: (5,3) and (2,7) give left 2, top 3,
// width 4, height 5.
CellRect normalised(CellPoint a, CellPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x) + 1, std::abs(a.y - b.y) + 1};
}

// Clamps to the window's cells, so a drag that leaves the window sticks to its edge: with tiles 8
// wide and 80 columns, pixel 100 is column 12, and both 900 and 640 are column 79.
CellPoint cell_under(int pixel_x, int pixel_y) {
    const front_window& record = window_record(main_window);
    const int x = std::max(pixel_x, 0) / record.tile_width;
    const int y = std::max(pixel_y, 0) / record.tile_height;
    return {std::min(x, record.cols - 1), std::min(y, record.rows - 1)};
}

void invert(CellPoint a, CellPoint b) {
    const CellRect area = normalised(a, b);
    invert_selection_rect(window_record(main_window), area.left, area.top, area.width, area.height);
}

/// The bytes of one row, without the halves of characters cut by the edges.
std::string row_text(const terminal& term, const CellRect& area, int y) {
    const auto& row = term.screen_buffer.rows[y];
    const int right = std::min(area.left + area.width, term.width);
    std::string text;
    for (int x = area.left; x < right; ++x) {
        const TermCell cell = row[x];
        // A double-width character in columns 4 and 5 loses its second half when the rectangle
        // starts at column 5 or its first half when it ends at column 4; the remaining half
        // becomes a space.
        const bool cut_first = x == area.left && cell.is_second_half();
        const bool cut_last = x == right - 1 && x + 1 < term.width && row[x + 1].is_second_half();
        char byte = static_cast<char>(cell.character);
        // A cell that was never written holds no character, which would end the text on the clipboard.
        if (cut_first || cut_last || byte == '\0') byte = ' ';
        if (byte == pattern_char) byte = '#';
        text += byte;
    }
    return text;
}

} // namespace

std::string selection_text(const terminal& term, CellPoint a, CellPoint b) {
    const CellRect area = normalised(a, b);
    std::string text;
    for (int y = area.top; y < area.top + area.height && y < term.height; ++y) {
        text += row_text(term, area, y);
        // With several rows the last one gets a line end too; a single row gets none.
        if (area.height > 1) text += "\r\n";
    }
    return text;
}

void begin_selection(int pixel_x, int pixel_y) {
    selection.anchor = selection.end = cell_under(pixel_x, pixel_y);
    selection.active = true;
}

void extend_selection(int pixel_x, int pixel_y) {
    if (!selection.active) return;
    const CellPoint corner = cell_under(pixel_x, pixel_y);
    // Inverting the same cells twice restores them, so the old rectangle is inverted again before
    // the new one is drawn. On the first extension there is nothing to take back.
    if (selection.drawn) {
        invert(selection.anchor, selection.end);
    } else {
        selection.drawn = true;
    }
    invert(selection.anchor, corner);
    selection.end = corner;
}

void finish_selection() {
    if (!selection.active) return;
    selection.active = selection.drawn = false;
    terminal& main_terminal = window_record(main_window).term;
    // A press and release without a move still copies the one cell under the pointer, as anchor
    // and end are equal.
    front_host->set_clipboard_text(selection_text(main_terminal, selection.anchor, selection.end));
    // Makes the main terminal current for the redraw, which wipes the inverted rectangle from the
    // window.
    const CurrentTerminal redrawn(&main_terminal);
    term_full_redraw();
}
