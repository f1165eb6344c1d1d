#pragma once

#include <cstdint>

#include "core/flags.h"
#include "model/creature.h"

enum class GiveMode : std::uint8_t {
    equip = 0x1,         ///< Put on whatever in the pack has a free slot.
    second_weapon = 0x2, ///< Even a weapon, when one is already wielded.
};
FLAG_ENUM(GiveMode);

void give_starting_item(object_record object, creature_record& creature, Flags<GiveMode> mode);

/// Puts on one object from a pack slot, or from the floor object at minus `pack_slot`, if its equipment slot is
/// free. Gives that slot, or `slot::none`.
int equip_from_pack_slot(creature_record& creature, int pack_slot);
