#pragma once

#include <cstdint>
#include <string>

#include "model/info_table.h"
#include "model/object_flag.h"
#include "model/tval.h"

/// A fixed artifact.
struct Artifact {
    std::string name; ///< Empty in an unused row.
    std::string text;
    Tval tval{};
    std::uint8_t sval = 0;
    std::int16_t pval = 0;
    std::int16_t to_h = 0;
    std::int16_t to_d = 0;
    std::int16_t to_a = 0;
    std::int16_t size = 0;
    std::int16_t ac = 0;
    std::uint8_t dice_num = 0;
    std::uint8_t dice_sides = 0;
    std::int16_t weight = 0; ///< Tenths of a pound.
    std::int32_t cost = 0;
    ObjectFlags flags;
    GenerationFlags gen_flags;
    std::uint8_t level = 0;
    std::uint8_t rarity = 0;
    std::uint8_t extra1 = 0;
    std::uint8_t extra2 = 0;
    std::uint8_t extra3 = 0;
    std::int16_t extra4 = 0;
    std::int16_t extra5 = 0;

    // Changed in play.
    bool made = false;
    std::int16_t floor_id = 0; ///< The floor on which it was last seen lying.
};

inline InfoTable<Artifact> a_info;
