#pragma once

#include "model/object.h"

// Values are in gold, for one item of a stack.

/// What its kind alone tells the player.
int object_base_value(const object_record& object);

/// The worth of the abilities beyond those of its kind, artifact or ego, at a strength of `pval`.
int object_flag_value(int pval, const object_record& object);

/// Its full value, whatever the player knows.
int object_true_value(const object_record& object);

/// Its value as far as the player knows, less its discount.
int object_known_value(const object_record& object);
