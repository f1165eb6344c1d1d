#pragma once

#include <cstdint>

/// Rows of `class_table`, `m_info` and `s_info`.
enum class Class : std::int16_t {
    classless = 0, ///< The keyword NONE of the data files.
    warrior = 1,
    mage = 2,
    priest = 3,
    rogue = 4,
    ranger = 5,
    paladin = 6,
    warrior_mage = 7,
    chaos_warrior = 8,
    monk = 9,
    mindcrafter = 10,
    high_mage = 11,
    tourist = 12,
    imitator = 13,
    beastmaster = 14,
    sorcerer = 15,
    archer = 16,
    magic_eater = 17,
    bard = 18,
    red_mage = 19,
    samurai = 20,
    forcetrainer = 21,
    blue_mage = 22,
    cavalry = 23,
    berserker = 24,
    smith = 25,
    mirror_master = 26,
    ninja = 27,
    sniper = 28,
    commoner = 29,
    soldier = 30,

    none = 30000,     ///< Not chosen; no row at all.
    variable = 30001, ///< In a species only: chosen at birth.
};

inline constexpr int class_count = 31;

/// Whether `which` is a row of the tables, rather than none or variable.
constexpr bool is_real(Class which) {
    return static_cast<unsigned>(which) < class_count;
}

/// The row to read for a class; none reads the row of `fallback`.
constexpr int class_row(Class which, Class fallback = Class::classless) {
    return static_cast<int>(is_real(which) ? which : fallback);
}
