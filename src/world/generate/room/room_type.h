#pragma once

#include "core/enum_array.h"

enum class RoomType {
    simple = 0,
    overlapping = 1,
    cross = 2,
    large = 3,
    nest = 4,
    pit = 5,
    costly_simple = 6, ///< A simple room that uses the budget of a lesser vault.
    drawn_vault = 7,
    cavern = 8,
    random_vault = 9,
    circular = 10,
    crypt = 11,
    crowded_simple = 12, ///< A simple room that counts against the nests and pits.
    trap = 13,
    glass = 14,
};
inline constexpr int room_type_count = 15;

template <typename Value>
using PerRoomType = EnumArray<RoomType, Value, room_type_count>;
