#pragma once

#include <cstdint>

#include "core/flags.h"

/// How a new monster enters the floor.
enum class Placement : std::uint32_t {
    may_sleep = 0x001,
    group = 0x002, ///< With the species' group and escorts.
    friendly = 0x004,
    pet = 0x008,
    no_disguise_roll = 0x010,
    never_pet = 0x020,
    allow_unique = 0x040, ///< A summons may bring a unique.
    ignore_terrain = 0x080,
    hasted = 0x100,
    disguised = 0x200,
    bred = 0x400, ///< The offspring of the summoner.
};
FLAG_ENUM(Placement);

using placement_mode = Flags<Placement>;
