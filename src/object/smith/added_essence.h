#pragma once

#include "model/object_flag.h"

/// What a smith has added to a weapon or armour: the values of its `xtra3`.
namespace added_essence {

/// The value that adds a single ability.
constexpr int of_flag(ObjectFlag flag) {
    return index_of(flag) + 1;
}

inline constexpr int earthquake = of_flag(ObjectFlag::impact); ///< Can also be activated.
inline constexpr int activate_resist_acid = 203;
inline constexpr int activate_resist_lightning = 204;
inline constexpr int activate_resist_fire = 205;
inline constexpr int activate_resist_cold = 206;
inline constexpr int fire_aura = 207;
inline constexpr int lightning_aura = 208;
inline constexpr int cold_aura = 209;
inline constexpr int all_resistances = 210;
inline constexpr int slaying_gloves = 212;

} // namespace added_essence
