#pragma once

#include <string>

#include "core/random.h"
#include "magic/realm/spell_info.h"

struct creature_record;

/// A spell's duration of `base` turns and one more die: from base + 1 to base + sides.
inline int spell_duration(int base, int sides) {
    return random_below(sides) + base + 1;
}

/// A resistance from a spell lasts 21 to 40 turns.
inline constexpr int resistance_base = 20;
inline constexpr int resistance_sides = 20;

inline int resistance_turns() {
    return spell_duration(resistance_base, resistance_sides);
}

/// The setter of a timed effect, which takes the turns and whether a running effect may be shortened.
using TimedSetter = bool (*)(creature_record& creature, int turns, bool force);

/// A spell that starts a timed effect of `base`+1d`sides` turns, the same at every level.
template <TimedSetter set_effect, int base, int sides>
bool cast_timed_boost(creature_record& caster) {
    set_effect(caster, spell_duration(base, sides), false);
    return true;
}

template <int base, int sides>
std::string duration_info(const creature_record&) {
    return spell_info_duration(base, sides);
}
