/*
 * Holds the rows from which stores are made, and the flag bits that tell one kind of store from
 * another.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/flags.h"
#include "model/info_table.h"

enum class StoreFlag : std::uint32_t {
    your_home = 1U << 0,
    museum = 1U << 1,
    black_market = 1U << 2,
    general = 1U << 3,
    sculpture = 1U << 4,
    paint = 1U << 5,
    armoury = 1U << 6,
    weapon = 1U << 7,
    alchemy = 1U << 8,
    magic_item = 1U << 9,
    oriental_weapon = 1U << 10,
    book = 1U << 11,
    temple = 1U << 12,
    // Bits 13 to 27 have no name here.
    otaku = 1U << 28,
    morgue = 1U << 29,
};
FLAG_ENUM(StoreFlag);

/// What a store is made from at the start of a game.
struct StorePreset {
    std::string name;
    std::string e_name;
    std::int16_t owner = 0; ///< A species number.
    std::int16_t size = 0;
    std::int32_t wealth = 0;
    Flags<StoreFlag> store_flags;
    std::uint8_t level = 0;
};

// Row n makes store n, so reordering the rows changes which store each index means.
inline InfoTable<StorePreset> store_pre_info;
