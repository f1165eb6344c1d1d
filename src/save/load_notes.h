#pragma once

#include <string_view>

/// Reports a finished step of reading a savefile on the main terminal, one row below the last note.
void note_load_progress(std::string_view text);

/// The next note goes to the first row of notes.
void reset_load_notes();
