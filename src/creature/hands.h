#pragma once

#include <cstdint>

#include "model/creature.h"

enum class FreeHand : std::uint8_t { second = 0x1, first = 0x2 };
FLAG_ENUM(FreeHand);

inline bool holds_reins(const creature_record& creature) {
    return creature.is_riding() && !creature.pet_option_flags.has(PetOption::free_hands);
}

/// The empty hand slots. With `mind_reins`, a rider gives one of them to the reins.
Flags<FreeHand> empty_hands_mask(const creature_record& creature, bool mind_reins);

inline bool is_melee_weapon_in_slot(const creature_record& creature, int which) {
    return creature.inventory[which].exists() && is_melee_weapon_tval(creature.inventory[which].tval);
}

/// Launchers and melee weapons in the six hand slots.
inline int count_wielded_weapons(const creature_record& creature) {
    int count = 0;
    for (int which = slot::first_hand; which <= slot::sixth_hand; ++which) {
        count += creature.inventory[which].exists() && is_weapon_tval(creature.inventory[which].tval);
    }
    return count;
}
