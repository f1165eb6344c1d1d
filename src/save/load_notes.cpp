/*
 * Shows loading notes one below the other in a fixed block of rows.
 */
#include "save/load_notes.h"

#include "core/colour.h"
#include "core/screen_text.h"
#include "term/screen.h"

namespace {

constexpr int first_note_row = 2;
constexpr int last_note_row = 23;

int load_note_row = first_note_row;

} // namespace

void note_load_progress(std::string_view text) {
    clear_line_and_put_text(0, load_note_row, Colour::white, text);
    // After row 23 the next note goes back to row 2, over the oldest one.
    load_note_row = load_note_row >= last_note_row ? first_note_row : load_note_row + 1;
    term_refresh();
}

void reset_load_notes() {
    load_note_row = first_note_row;
}
