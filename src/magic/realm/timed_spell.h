#pragma once

#include "core/random.h"

/// A spell's duration of `base` turns and one more die: from base + 1 to base + sides.
inline int spell_duration(int base, int sides) {
    return random_below(sides) + base + 1;
}
