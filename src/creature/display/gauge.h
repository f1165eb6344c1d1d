#pragma once

#include <string>

#include "core/colour.h"
#include "creature/stats.h"
#include "model/creature.h"

// How the status fields and the character sheet both show a value that can fall below its full measure.

struct ColouredText {
    std::string text;
    Colour colour = Colour::white;
};

/// `warning` is in tenths of the maximum.
constexpr Colour gauge_colour(int value, int maximum, int warning) {
    if (value >= maximum) return Colour::light_green;
    return value > std::int64_t{maximum} * warning / 10 ? Colour::yellow : Colour::red;
}

constexpr Colour drain_colour(bool drained) {
    return drained ? Colour::yellow : Colour::light_green;
}

inline bool is_drained(const creature_record& creature, Stat stat) {
    return creature.stat_current[stat] < creature.stat_undrained[stat];
}

inline bool is_at_limit(const creature_record& creature, Stat stat) {
    return creature.stat_undrained[stat] == creature.stat_limit[stat];
}

inline const char* stat_label(const creature_record& creature, Stat stat) {
    return is_drained(creature, stat) ? reduced_stat_labels[stat] : stat_labels[stat];
}
