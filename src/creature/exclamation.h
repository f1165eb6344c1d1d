#pragma once

#include "model/artifact_id.h"
#include "model/creature.h"

/// The combat personality, and whoever carries the rocket launcher, has a cry for every turn of events.
inline bool exclaims_at_events(const creature_record& creature) {
    return creature.personality == Personality::combat ||
           creature.inventory[slot::launcher].name1 == artifact_id::rocket_launcher;
}
