#pragma once

#include <cstdint>

#include "core/flags.h"

/// How the player gets from the floor being left to the next one.
enum class FloorChange : std::uint32_t {
    up = 0x001,
    down = 0x002,
    shaft = 0x010,          ///< Two levels instead of one.
    random_arrival = 0x020, ///< Arrive on a random grid instead of a staircase.
    connect = 0x040,        ///< Link the floors through a staircase that leads the same way.
    keep = 0x080,           ///< Store the old floor, and take the new one from the saved floors.
    no_return = 0x100,      ///< No staircase leads back.
    first_floor = 0x200,    ///< The new floor becomes a saved floor although the old one is not kept.
};
FLAG_ENUM(FloorChange);

/// Added to by whatever sends the player on; cleared on arrival.
inline Flags<FloorChange> floor_change_mode;

/// Every pet follows to the next floor, however far away it is.
inline bool all_pets_follow = false;
