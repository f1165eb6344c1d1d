#pragma once

#include <span>

#include "model/pos.h"
#include "model/race.h"

/// A town in which a new character may begin.
struct StartingPlace {
    const char* name;
    const char* text;
    Pos square; ///< In the wilderness.
    bool offered_at_birth = true;
};

extern const std::span<const StartingPlace> starting_places;

/// Whether two different races can have a child. The order does not matter.
bool races_can_mix(Race first, Race second);
