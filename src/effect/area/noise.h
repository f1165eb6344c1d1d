#pragma once

#include "creature/sighting.h"
#include "model/options.h"

/// Whether something loud that happens to a monster is reported. Unless the options say otherwise it need not be seen.
inline bool is_heard(const creature_record& monster) {
    return !ignore_unview || passes_sighting_test(monster);
}
