#pragma once

#include <string>

#include "model/saved_floor.h"

struct creature_record;

/// The host path of the temporary file of entry `file_number`.
std::string saved_floor_path(int file_number);

/// Starts a game with no saved floors. Without `force`, the player is asked before leftover files are removed.
void init_saved_floor_files(bool force);

void remove_saved_floor_files(const creature_record& creature);
/// Removes the file of every entry, the floor underfoot's too: a game stopped between floors has the floor it is
/// leaving in a file already.
void remove_every_saved_floor_file();

/// Null for id 0 and for a floor that is no longer kept.
saved_floor_record* find_saved_floor(int floor_id);

/// Frees an entry, which may be null, and removes its file.
void discard_saved_floor(saved_floor_record* entry);

/// Makes an entry, at the cost of the oldest one if need be, and gives its id.
int new_saved_floor();
