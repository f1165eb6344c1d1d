#pragma once

#include <cstdint>

#include "core/flags.h"

/// What is asked of a new object's quality.
enum class MakeMode : std::uint8_t {
    no_fixed_artifact = 0x1,
    good = 0x2,
    great = 0x4,   ///< A good object is at least great.
    special = 0x8, ///< A great object becomes a random artifact.
    cursed = 0x10,
    never_bad = 0x20,
};
FLAG_ENUM(MakeMode);
using MakeModes = Flags<MakeMode>;

inline constexpr MakeModes make_great = MakeMode::good | MakeMode::great;
