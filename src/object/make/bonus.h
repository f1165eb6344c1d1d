#pragma once

#include "model/object.h"

/// Objects are never made for a deeper level.
inline constexpr int max_object_level = 127;

/// A random bonus from 0 to `max` that nears `max` as the level nears 128.
int level_scaled_bonus(int level, int max);

void add_random_hit_and_damage(object_record& object, int level);
void add_random_armour_bonus(object_record& object, int level);

/// One of the three broad senses. True when it was the weakest, that of nonliving things.
bool add_random_telepathy(object_record& object);

/// One to three senses of single races, or four to nine.
void add_random_limited_esp(object_record& object, bool many);
