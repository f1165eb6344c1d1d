#pragma once

#include <string>

struct creature_record;

/// The character's name made safe for file names; at most 63 bytes.
inline std::string player_base_name;
/// The host path of the savefile; empty until a file is opened or a character is named.
inline std::string savefile_path;
/// The savefile's name without its folder, as game text. It names the play record and keys the reload record.
inline std::string savefile_base_name;

void ask_character_name(creature_record& creature);

/// Derives the file names from the name. The savefile keeps its path, once it has one, unless asked otherwise.
void process_character_name(const creature_record& creature, bool rebuild_savefile_path);
