#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "save/floor_marks.h"

struct saved_floor_record;

/// The bytes of a saved-floor file that holds the current floor.
std::string write_floor_file_body(const saved_floor_record& record);

/// Reads a saved-floor file into the current floor; throws a `SaveError` when it cannot.
void read_floor_file(const saved_floor_record& record, std::span<const std::uint8_t> bytes);

/// A floor as it stands in its file: the plain bytes of its block and the marks of its monsters.
struct StoredFloor {
    std::string block;
    FloorMarks marks;
};

/// The floor of a record's file, to be copied into a savefile without disturbing the floor in play. The header
/// is made from the record as it stands now. Nothing when the file is missing or damaged.
std::optional<StoredFloor> stored_floor_of(const saved_floor_record& record);
