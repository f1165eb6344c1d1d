#pragma once

#include <cstdint>

struct saved_floor_record;

#include "core/flags.h"

enum class FloorFileMode : std::uint8_t {
    /// Called while the savefile itself is being read or written.
    nested = 0x1,
    /// The file is not removed after reading.
    keep_file = 0x2,
};
FLAG_ENUM(FloorFileMode);

/// Writes the current floor to the record's file.
bool save_floor_file(Flags<FloorFileMode> mode, saved_floor_record& record);

/// Reads the record's file into the current floor.
bool load_saved_floor(saved_floor_record& record, Flags<FloorFileMode> mode);
