#pragma once

#include "model/object.h"

// Each sets one random flag in the object's `extra_flags`.

void add_random_sustain(object_record& object);
void add_random_base_resist(object_record& object);
void add_random_high_resist(object_record& object);
void add_random_high_resist_no_poison(object_record& object);

/// A base resistance one time in three, else a high one.
void add_random_resist(object_record& object);

/// The sense of a single race.
void add_random_esp(object_record& object);
void add_random_ability(object_record& object);
