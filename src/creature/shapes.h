#pragma once

#include "model/creature.h"

/// A shape takes the place of the first race, and has no stats, skills or hit die of its own.
struct ShapeInfo {
    const char* name;
    bool demonic;
    bool lifeless; ///< Fed as little by food as the undead are.
};

inline constexpr EnumArray<Shape, ShapeInfo, shape_count> shape_table = {{{
    {"[標準形態]", false, false},
    {"[悪魔]", true, true},
    {"[魔王]", true, true},
    {"[吸血鬼]", false, true},
}}};

/// The first race, as long as no shape hides it.
inline Race unchanged_first_race(const creature_record& creature) {
    return creature.shape_kind == Shape::none ? creature.race1 : Race::none;
}
