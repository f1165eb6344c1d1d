#pragma once

#include "object/pickup/editor/editor_state.h"

// The commands that change the text of the buffer.

void break_line_at_cursor(pickup_editor_state& editor);
/// Cuts the selection, or the cursor line, into the cut buffer.
void cut_selection(pickup_editor_state& editor);
/// Copies the selection, or the cursor line, and puts the cursor after it.
void copy_selection(pickup_editor_state& editor);
void paste_cut_buffer(pickup_editor_state& editor);
/// Starts or drops the selection; straight after dropping one, brings it back with its ends swapped.
void toggle_selection_mark(pickup_editor_state& editor);
/// Refused with the bell when joining the line to the one above would make it too long.
void backspace_in_editor(pickup_editor_state& editor);
void delete_char_in_editor(pickup_editor_state& editor);
/// Cuts the rest of the line; at its end, joins the next line. Repeated kills add to the cut buffer.
void kill_rest_of_line(pickup_editor_state& editor);
