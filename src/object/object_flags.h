#pragma once

#include "model/object.h"

/// The abilities that an object really has, from its kind or artifact, its ego, its own flags and an added essence.
ObjectFlags object_flag_words(const object_record& object);

/// The abilities that the player knows it to have.
ObjectFlags known_object_flag_words(const object_record& object);

/// Its real abilities, less those that every object of its kind, artifact or ego has.
ObjectFlags unusual_object_flags(const object_record& object);

inline bool object_has_flag(const object_record& object, ObjectFlag flag) {
    return object_flag_words(object).has(flag);
}
