#pragma once

#include <array>
#include <cstdint>

/// A floor that the player may come back to.
struct saved_floor_record {
    std::uint16_t floor_id = 0;   ///< 0 for a free entry.
    std::uint8_t file_number = 0; ///< The entry's own index.
    std::int16_t depth = 0;
    std::int32_t last_visit_turn = 0; ///< 0 while the floor has yet to be generated.
    std::uint32_t visit_stamp = 0;    ///< The entry with the lowest stamp is reused first.
    std::int16_t upper_floor_id = 0;
    std::int16_t lower_floor_id = 0;
};

inline constexpr int max_saved_floors = 20;
inline std::array<saved_floor_record, max_saved_floors> saved_floors;

/// The id of the next new floor, from 1 to 32767.
inline std::uint16_t max_floor_id = 1;
inline std::uint32_t floor_visit_counter = 1;
/// Written into every floor file; a file with another stamp belongs to another game.
inline std::uint32_t floor_files_stamp = 0;
/// The saved floor being entered; 0 when the new floor is not kept.
inline std::int16_t target_floor_id = 0;
