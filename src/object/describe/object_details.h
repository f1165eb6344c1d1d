#pragma once

#include <cstdint>

#include "core/flags.h"
#include "model/object.h"

enum class DetailsMode : std::uint8_t {
    as_kind = 0x1, ///< The object stands for its kind: the random powers of such objects are mentioned.
    always = 0x2,  ///< Show the screen even when it has only trivial lines.
};
FLAG_ENUM(DetailsMode);

/// Shows everything that the object does, on a screen of its own. False when there was nothing worth showing.
bool show_object_details(const object_record& object, Flags<DetailsMode> mode = {});
