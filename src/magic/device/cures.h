#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/flags.h"

struct creature_record;

/// Ailments that potions, staffs, rods and activations end.
enum class Ailment : std::uint16_t {
    blindness = 0x1,
    poison = 0x2,
    confusion = 0x4,
    stun = 0x8,
    cut = 0x10,
    hallucination = 0x20,
    fear = 0x40,
    berserk = 0x80, ///< Ended by force.
};
FLAG_ENUM(Ailment);

inline constexpr Flags<Ailment> bodily_ailments =
    Ailment::blindness | Ailment::poison | Ailment::confusion | Ailment::stun | Ailment::cut | Ailment::hallucination;

/// Sets each named counter to 0, in the order of `Ailment`; true when any of them changed.
bool cure_ailments(creature_record& creature, Flags<Ailment> ailments);

/// Sets each counter to 0 in the order given, so their end messages come in that order; true when any changed.
bool cure_ailments(creature_record& creature, std::initializer_list<Ailment> in_order);

/// Fills the mana, fraction included; true when it was below its maximum.
bool refill_mana(creature_record& creature);

/// The mana of a caster, or the absorbed devices of a Magic-Eater; true when anything was restored.
bool restore_mana(creature_record& creature);
