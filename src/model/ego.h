#pragma once

#include <cstdint>
#include <string>

#include "model/info_table.h"
#include "model/object_flag.h"

/// The kind of equipment that an ego type is made for.
enum class EgoSlot : std::uint8_t {
    inventory = 0,
    hand = 1,
    bow = 2,
    ammo = 3,
    ring = 4,
    amulet = 5,
    body = 6,
    outer = 7,
    head = 8,
    arms = 9,
    feet = 10,
    instrument = 11,
    lite = 12,
    tail = 13,
    /// Has no keyword: the data writes the number.
    shield = 25,
};

/// An ego type of objects.
struct Ego {
    std::string name; ///< Empty in an unused row.
    EgoSlot slot{};
    std::uint8_t rating = 0; ///< 0: never drawn at random.
    std::uint8_t level = 0;
    std::uint8_t rarity = 0;
    std::int8_t max_to_h = 0;
    std::int8_t max_to_d = 0;
    std::int8_t max_to_a = 0;
    std::int8_t max_pval = 0;
    std::int32_t cost = 0;
    ObjectFlags flags;
    GenerationFlags gen_flags;
};

inline InfoTable<Ego> e_info;
