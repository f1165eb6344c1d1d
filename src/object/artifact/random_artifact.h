#pragma once

#include "model/object.h"

struct creature_record;

/// Turns the object into a random artifact. A `requested` one may follow the creature's class, and the player names it.
bool create_artifact(creature_record& creature, object_record& object, bool requested);

/// Rolls anew the abilities of `artifact_id::fickle_scythe`.
void give_random_power_artifact_flags(object_record& object);
