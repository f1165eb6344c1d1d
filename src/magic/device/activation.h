#pragma once

#include "model/object.h"

struct creature_record;

/// The level that the roll of an activation is figured from.
int activation_level(const object_record& object);

/// What a worn object does when activated, once the roll has passed. Sets the recharge itself.
void perform_activation(object_record& object);

/// The order of pets called by a whistle: named, unique, higher level, more hit points, then the list's own.
/// True when monster `a` may stay before monster `b`.
bool compare_creatures_for_list(int a, int b);
