#pragma once

#include <string_view>

#include "object/pickup/editor/editor_state.h"

/// Where the character that holds byte `column` of the line ends; the column itself when one starts there.
int column_after_character(std::string_view line, int column);

/// Asks for a changed line to be drawn again, and for the conditions to be worked out again when it may sway them.
void note_line_changed(pickup_editor_state& editor, int line);

/// Whether the buffer may take another line.
bool editor_can_grow(const pickup_editor_state& editor);

/// Moves the cursor down a line; on the last line an empty one is added first, when it may be. False when it stays.
bool move_cursor_down(pickup_editor_state& editor);

/// Breaks the cursor line at the cursor into two. False when the buffer is full.
bool split_line_at_cursor(pickup_editor_state& editor);
/// Adds an empty line at the end, unless the last line is empty already or the buffer is full.
bool append_empty_last_line(pickup_editor_state& editor);
/// Removes bytes `from` to `to` of a line; with `whole_allowed`, a line wholly covered goes itself.
void delete_line_segment(pickup_editor_state& editor, int line, int from, int to, bool whole_allowed);
/// Puts a line in the buffer before line `at`.
void insert_editor_line(pickup_editor_state& editor, int at, std::string text);
void remove_editor_line(pickup_editor_state& editor, int at);

/// Fills the cut buffer with the selection, or with the cursor line when nothing is selected.
void copy_selection_to_cut_buffer(pickup_editor_state& editor);
void clear_cut_buffer(pickup_editor_state& editor);
void append_to_cut_buffer(pickup_editor_state& editor, std::string_view text);
