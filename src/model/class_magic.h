#pragma once

#include <array>
#include <cstdint>

#include "core/flags.h"
#include "model/info_table.h"
#include "model/realm.h"
#include "model/stat.h"
#include "model/tval.h"

/// What one spell asks of a class and gives it.
struct spell_row {
    static constexpr int unusable_level = 99;

    std::uint8_t level = 0;
    std::uint8_t mana = 0;
    std::uint8_t fail = 0;
    std::uint8_t exp = 0; ///< For the first casting.
};

enum class MagicFlag : std::uint32_t {
    glove_penalty = 0x1,
    minimum_fail = 0x2, ///< The chance of failure never drops below 5 percent.
    gains_proficiency = 0x4,
};
FLAG_ENUM(MagicFlag);

struct ClassMagic {
    Tval book_kind{}; ///< No tval for a class without books.
    Flags<MagicFlag> spell_flags;
    Stat spell_stat{};
    std::int32_t extra_value = 0;
    std::int32_t first_spell_level = 0;
    std::int32_t spell_weight_limit = 0;
    std::array<std::array<spell_row, spells_per_realm>, magic_realm_count> spells{}; ///< By realm - 1 and spell.
};

/// Indexed by `Class`.
inline InfoTable<ClassMagic> m_info;
