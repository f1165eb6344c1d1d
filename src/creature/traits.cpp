/*
 * Answers what kinds of power a species lists, from the levels in its `trait_levels.gain`. The
 * wider questions are built from the narrower ones, and all ranges go through
 * `species_has_trait_between`. The ranges rest on the order of the `Trait` enumerators: a trait
 * inserted between two ends joins that group without any change here.
 */
#include "creature/traits.h"

#include <algorithm>

// A level of 0 means that the trait is not listed. Both ends count, hence the `+ 1`; `first` must
// not come after `last`, or the scan would run past its end.
bool species_has_trait_between(const Species& species, Trait first, Trait last) {
    const auto gains = species.trait_levels.gain.begin();
    return std::any_of(gains + index_of(first), gains + index_of(last) + 1, [](int level) { return level != 0; });
}

bool species_has_magic_traits(const Species& species) {
    return species_has_trait_between(species, Trait::breathes_elec, Trait::breathes_chaos) ||
           species_has_trait_between(species, Trait::breathes_nexus, Trait::breathes_mana) ||
           species.has(Trait::breathes_radiation) || species.has(Trait::breathes_disintegration);
}

bool species_has_magic_or_ranged_traits(const Species& species) {
    return species_has_magic_traits(species) || species.has(Trait::fires_rocket) ||
           species.has(Trait::cast_radiation_ball) || species.has(Trait::cast_chaos_ball) ||
           species_has_trait_between(species, Trait::cast_acid_ball, Trait::cast_darkness_storm) ||
           species.has(Trait::cast_star_burst);
}

bool species_has_ranged_traits(const Species& species) {
    return species.has(Trait::fires_rocket) || species.has(Trait::fires_arrow) ||
           species_has_trait_between(species, Trait::cast_acid_bolt, Trait::cast_cold_bolt) ||
           species_has_trait_between(species, Trait::cast_nether_bolt, Trait::cast_magic_missile);
}

// Rockets are covered by both of the first two calls, while arrows and bolts need the second.
bool species_has_any_spell_trait(const Species& species) {
    return species_has_magic_or_ranged_traits(species) || species_has_ranged_traits(species) ||
           species.has(Trait::cast_dispel_effects) || species.has(Trait::cast_doom_hand) ||
           species_has_trait_between(species, Trait::cast_mana_drain, Trait::cast_wounds_4) ||
           species_has_trait_between(species, Trait::cast_fear, Trait::cast_paralysis) ||
           species_has_trait_between(species, Trait::cast_pull_target, Trait::cast_amnesia);
}
