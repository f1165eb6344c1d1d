#pragma once

#include <string>

struct saved_floor_record;

// Games and files for the tools that damage or fuzz the readers. The generator must be seeded.

/// A game two floors deep in a dungeon: one kept floor in its file, the other underfoot with a named pet. Gives
/// the record of the floor underfoot.
saved_floor_record& begin_game_with_kept_floor();

/// Writes a score file of a dozen entries, with causes, names and dates of every kind that the list treats apart.
void write_sample_score_file(const std::string& path);
