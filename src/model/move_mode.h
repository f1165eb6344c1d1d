#pragma once

#include <cstdint>

#include "core/flags.h"

/// What happens when a creature is put on a grid.
enum move_mode : std::uint32_t {
    MOVE_STAY = 0x01,           ///< Only the arrival effects run, and no trap is set off.
    MOVE_FORGET_FLOW = 0x02,    ///< A far move: flow, scent and view are forgotten.
    MOVE_HANDLE_PENDING = 0x04, ///< Run the pending updates and redraws right after the move.
    MOVE_ENERGY_USE = 0x08,     ///< The move costs a turn, so the creature may search.
    MOVE_NO_PICKUP = 0x10,      ///< Ignore the objects there.
    MOVE_DO_PICKUP = 0x20,      ///< Pick the objects up instead of only naming them.
    MOVE_BREAK_TRAP = 0x40,     ///< A trap that is set off is destroyed.
    MOVE_NO_SWAP = 0x80,        ///< Leave the monsters of both grids where they are.
};
FLAG_ENUM(move_mode);
