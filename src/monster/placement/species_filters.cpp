/*
 * Judges by trait flags which species suit a dungeon, a wilderness square, a grid's terrain or an
 * escort's leader. The two choosers look at the place once and return a plain predicate, which
 * species allocation can then run as a hook on each row. The dungeon rules work differently:
 * `filtered_weight` calls them directly, and their refusal scales a weight down instead of
 * removing the species.
 */
#include "monster/placement/species_filters.h"

#include "creature/traits.h"
#include "model/location.h"
#include "model/species_id.h"
#include "model/wilderness.h"
#include "world/current_dungeon.h"
#include "world/grid_terrain.h"

namespace {

// Each list of traits makes a separate plain function, so an instance can itself be returned as a
// `SpeciesFilter`.
template <Trait... traits>
bool has_any(int species) {
    return (species_info[species].has(traits) || ...);
}

bool relies_on_magic(int species) {
    const Species& row = species_info[species];
    if (species == species_id::shape_changer || row.spell_freq == 0) return false;
    return species_has_magic_traits(row) ||
           has_any<Trait::piercing_scream, Trait::fires_rocket, Trait::fires_arrow, Trait::cast_species_special>(
               species);
}

bool fights_from_afar(int species) {
    const Species& row = species_info[species];
    // The last test spans a run of traits by their order in the enumeration, so moving or
    // inserting traits there changes who passes.
    return species_has_ranged_traits(row) || row.has(Trait::cast_psycho_spear) ||
           species_has_magic_or_ranged_traits(row) ||
           species_has_trait_between(row, Trait::cast_mind_blast, Trait::cast_wounds_4);
}

bool suits_deep_water(int species) {
    return default_species_filter(species) && has_any<Trait::water_bound>(species);
}

bool suits_shallow_water(int species) {
    return default_species_filter(species) && !has_any<Trait::burns_on_touch>(species);
}

bool suits_lava(int species) {
    return default_species_filter(species) && has_any<Trait::proof_fire_brand, Trait::flies>(species) &&
           !has_any<Trait::freezes_on_touch>(species);
}

// Surface-bound species pass here, unlike in the three filters above. `summon_by_type` pairs this
// filter with a hook that refuses them.
bool suits_dry_ground(int species) {
    return !has_any<Trait::water_bound>(species) || has_any<Trait::flies>(species);
}

} // namespace

bool dungeon_species_filter(int species) {
    if (dungeon_has(DungeonFlag::chameleon) && chameleon_form_index != 0) return true;
    if (dungeon_has(DungeonFlag::no_magic) && relies_on_magic(species)) return false;
    if (dungeon_has(DungeonFlag::no_melee)) {
        // A shape changer is accepted whatever its own attacks are, and this return also passes
        // over the beginner limit below.
        if (species == species_id::shape_changer) return true;
        if (!fights_from_afar(species)) return false;
    }
    return !dungeon_has(DungeonFlag::beginner) || species_info[species].level <= current_level;
}

bool default_species_filter(int species) {
    return !has_any<Trait::habitat_surface_only>(species);
}

SpeciesFilter choose_wilderness_species_filter() {
    // A quest at level 0 gets the default filter too, whatever the terrain outside.
    if (current_level != 0 || current_quest != 0) return default_species_filter;

    using enum WildernessTerrain;
    switch (wilderness_at(wilderness_position).terrain) {
    case town: return has_any<Trait::habitat_common_land, Trait::habitat_town, Trait::town_resident>;
    case deep_water: return has_any<Trait::habitat_deep_water>;
    case shallow_water:
    case swamp: return has_any<Trait::habitat_shallows_and_swamp>;
    case dirt:
    case desert: return has_any<Trait::habitat_bare_ground, Trait::habitat_common_land>;
    case grass: return has_any<Trait::habitat_grass, Trait::habitat_common_land>;
    case forest: return has_any<Trait::habitat_forest_and_lava, Trait::habitat_common_land>;
    case shallow_lava:
    case deep_lava: return has_any<Trait::habitat_forest_and_lava>;
    case mountain: return has_any<Trait::friendly_mountain_dweller>;
    default: return default_species_filter;
    }
}

SpeciesFilter choose_cell_species_filter(Pos pos) {
    // Water is tested before lava, and depth matters only for water: deep and shallow lava share
    // one filter.
    if (grid_has(pos, Terrain::water)) return grid_has(pos, Terrain::deep) ? suits_deep_water : suits_shallow_water;
    return grid_has(pos, Terrain::lava) ? suits_lava : suits_dry_ground;
}

// An escort shares the leader's symbol but not its species, and may be as deep as the leader but
// no deeper. Both must be bound to the surface or neither. A shape-changing leader takes only
// shape changers, while a shape-changing escort may follow any leader that meets the other terms.
bool escort_species_filter(int species, int escort_leader_species) {
    const Species& escort = species_info[species];
    const Species& leader = species_info[escort_leader_species];
    return escort.symbol == leader.symbol && species != escort_leader_species && !escort.is_unique() &&
           escort.level <= leader.level &&
           escort.has(Trait::habitat_surface_only) == leader.has(Trait::habitat_surface_only) &&
           (escort.has(Trait::shape_changer) || !leader.has(Trait::shape_changer));
}
