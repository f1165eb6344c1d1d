#pragma once

#include <cstdint>
#include <string>

/// Replaces the savefile; the old one stays until the new one is whole.
bool save_game_file();

/// Loads the savefile. True also when there is none to load; false after a reported failure.
bool open_saved_game();

/// Writes a complete savefile to `path`, which must not exist.
bool write_savefile(const std::string& path);

/// Reads the savefile named by `savefile_path`: 0, -1 when it cannot be read or ends too soon, or the code of
/// the block that failed.
int load_savefile();

/// Characters that died in this savefile before the one in play.
inline std::uint16_t lives_count = 0;
/// The clock time of the last save, and the number of saves.
inline std::uint32_t save_time = 0;
inline std::uint16_t save_count = 0;

/// The version bytes of the savefile read last.
inline std::uint8_t savefile_major = 0;
inline std::uint8_t savefile_minor = 0;
inline std::uint8_t savefile_patch = 0;
inline std::uint8_t savefile_seed_byte = 0;
