#pragma once

#include "model/creature.h"
#include "model/race_info.h"
#include "model/species.h"

/// Whether the creature's races or species give it the trait at its level. Gained mutations need
/// `creature_has_mutation`, and class powers `class_has_power`.
inline bool creature_has_trait(Trait trait, const creature_record& creature) {
    const int level = creature.level;
    if (creature.is_pure_race()) {
        if (is_real(creature.race1) && race_info[creature.race1].pure_traits.grants(trait, level)) return true;
    } else {
        if (is_real(creature.race1) && race_info[creature.race1].mixed_traits.grants(trait, level)) return true;
        if (is_real(creature.race2) && race_info[creature.race2].mixed_traits.grants(trait, level)) return true;
    }
    return species_info.contains(creature.species) && species_info[creature.species].trait_levels.grants(trait, level);
}

template <typename... Traits>
bool creature_has_any_trait(const creature_record& creature, Traits... traits) {
    return (creature_has_trait(traits, creature) || ...);
}

/// Whether the species lists any trait from `first` to `last`, at whatever level.
bool species_has_trait_between(const Species& species, Trait first, Trait last);

/// Most breaths: what a dungeon without magic still allows.
bool species_has_magic_traits(const Species& species);
/// Those breaths, rockets and balls.
bool species_has_magic_or_ranged_traits(const Species& species);
/// Rockets, arrows and bolts.
bool species_has_ranged_traits(const Species& species);
/// Any power that is aimed at a target.
bool species_has_any_spell_trait(const Species& species);
