#pragma once

#include <vector>

class SaveStream;
struct FloorMarks;
struct FloorPacking;

/// The saved-floor section of a savefile: the table and every kept floor. The floor in play is written from
/// memory, the others are copied from their files; `marks` gains an entry for each floor written.
void write_save_floors(SaveStream& stream, const FloorPacking& packing, std::vector<FloorMarks>& marks);

/// Reads the section back, writes the kept floors to their files and loads the player's floor. `marks` is null
/// for a savefile without them. Gives 0 or a `FloorReadError` code.
int read_save_floors(SaveStream& stream, const std::vector<FloorMarks>* marks);
