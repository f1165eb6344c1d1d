#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/colour.h"
#include "core/file_descriptor.h"

// A movie records what the main terminal draws, record by record, with the time after each refresh.
// Records are a kind letter, their bytes and a NUL; positions are stored plus 1 so that no byte is 0.

/// The records of a text run: "s" for one byte, "n" for a run of one character (127 at most to a record),
/// "t" for other text in EUC-JP, and "w" for text in colour 0, which cannot be stored.
std::string movie_text_records(int x, int y, Colour colour, std::string_view text);

/// Records the main terminal's output into the file until `stop_movie_recording`.
void begin_movie_recording(FileDescriptor file);
/// Puts back the hooks that were there when the recording began, and closes the file.
void stop_movie_recording();

/// Opens `savefile_path` for playback; the next game run replays it.
bool open_movie_for_playback();

inline bool movie_recording = false;
