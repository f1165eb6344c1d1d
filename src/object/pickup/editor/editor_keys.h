#pragma once

#include "object/pickup/editor/editor_commands.h"

/// The command of a cursor key; a shifted one starts a selection, an unshifted one ends it.
EditorCommand editor_key_to_command(int code, pickup_editor_state& editor);

/// Types a character at the cursor, reading the second byte of a double-byte one. What does not fit is refused.
void insert_char_in_editor_line(pickup_editor_state& editor, int code);
