#pragma once

#include "model/object.h"
#include "model/species.h"

/// The species of a figurine, statue, corpse or capture ball.
inline const Species& depicted_species(const object_record& object) {
    return species_info[species_info.contains(object.pval) ? object.pval : 0];
}
