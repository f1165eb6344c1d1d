#pragma once

#include "creature/traits.h"
#include "model/creature.h"
#include "model/slot.h"

// How the two weapon hands are named and held.

/// The word for the hand of slot 24 or 25; a left-handed creature has them the other way round.
inline const char* hand_name(const creature_record& creature, int which) {
    const bool first = which == slot::first_hand;
    return first != creature_has_trait(Trait::left_handed, creature) ? "右手" : "左手";
}

/// Too heavy, or too long, for one hand.
inline bool is_heavy_weapon(const object_record& object) {
    return is_melee_weapon_tval(object.tval) && (object.wgt > 99 || object.tval == Tval::polearm);
}

/// A rider needs a hand for the reins unless told to let them go.
inline bool can_grip_with_both_hands(const creature_record& creature) {
    return !creature.is_riding() || creature.pet_option_flags.has(PetOption::free_hands);
}
