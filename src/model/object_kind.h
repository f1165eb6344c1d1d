#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/colour.h"
#include "model/info_table.h"
#include "model/object_flag.h"
#include "model/tval.h"

struct ObjectKind {
    std::string name; ///< Empty in an unused row.
    std::string text;
    std::string flavour_name;
    Tval tval{};
    std::uint8_t sval = 0;
    std::int16_t pval = 0;
    std::int16_t to_h = 0;
    std::int16_t to_d = 0;
    std::int16_t to_a = 0;
    std::int16_t ac = 0;
    std::uint8_t dice_num = 0;
    std::uint8_t dice_sides = 0;
    std::int16_t weight = 0; ///< Tenths of a pound.
    std::int32_t cost = 0;
    ObjectFlags flags;
    GenerationFlags gen_flags;
    std::array<std::uint8_t, 4> alloc_levels{};
    std::array<std::uint8_t, 4> alloc_chances{}; ///< Larger is rarer; 0 in an unused pair.
    std::uint8_t level = 0;
    std::uint8_t w_extra = 0;
    Colour colour{};
    char symbol = 0;

    // Changed in play.
    Colour current_colour{};
    char current_symbol = 0;
    std::int16_t flavour = 0; ///< The kind whose flavour name is shown; 0 for none.
    bool easy_know = false;
    bool aware = false;
    bool tried = false;
};

inline InfoTable<ObjectKind> k_info;
