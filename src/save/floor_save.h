#pragma once

struct saved_floor_record;
class SaveStream;
struct FloorMarks;
struct FloorPacking;

/// Codes of a floor that cannot be read.
enum class FloorReadError {
    too_many_objects = 151,
    object_misplaced = 152,
    too_many_monsters = 161,
    monster_misplaced = 162,
    floor_broken = 171,
    temporary_file = 182,
    player_floor = 183,
    floors_unreadable = 34,
};

/// Throws the code as a `SaveError`; the reader of the saved-floor section shows the note that goes with it.
[[noreturn]] void refuse_floor(FloorReadError code);

/// The 17 bytes of a saved-floor record, in both directions.
void saved_floor_fields(SaveStream& stream, saved_floor_record& record);

/// The monsters of the current floor, each in the slot that the packing gives it.
void write_packed_monsters(SaveStream& stream, const FloorPacking& packing);

/// The current floor as one block; the header holds the record when there is one.
void write_save_floor(SaveStream& stream, const saved_floor_record* record, const FloorPacking& packing);

/// Reads a block into the current floor. The marks, when the file had them, go to its monsters. A floor that
/// cannot be read throws a `SaveError` with a `FloorReadError` code.
void read_save_floor(SaveStream& stream, const saved_floor_record* record, const FloorMarks* marks);
