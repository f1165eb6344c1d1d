/*
 * Answers questions about species that placement and drawing depend on: where one can stand, what
 * kind it is, and whether another may be alive. The terrain tests go from special movement to
 * plain walking, and the first that succeeds settles the matter. The limits compare living counts
 * at the time of the call, so an answer can change with each birth or death.
 */
#include "monster/species_rules.h"

#include <algorithm>

#include "creature/kinds.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/species.h"
#include "model/species_id.h"
#include "model/terrain.h"

namespace {

bool endures_ground(const Feature& terrain, const Species& species) {
    // Mountain dwellers pass before the water and lava tests, so neither applies to them on a
    // mountain.
    if (terrain.has(Terrain::mountain) && species.has(Trait::friendly_mountain_dweller)) return true;

    if (species.has(Trait::water_bound)) {
        if (!terrain.has(Terrain::water)) return false;
    } else if (terrain.has(Terrain::water)) {
        if (terrain.has(Terrain::deep) || species.has(Trait::burns_on_touch)) return false;
    }
    return !terrain.has(Terrain::lava) || species.has(Trait::proof_fire_brand);
}

} // namespace

bool can_species_cross_feature(int feature, int species, Flags<Crossing> mode) {
    const Feature& terrain = f_info[feature];
    const Species& row = species_info[species];
    const bool ridden = mode.has(Crossing::as_mount);

    // A mount's own flight does not help it over a pattern; only the caller's flag does. Passing
    // this test grants nothing yet, as the terrain must still allow a way of moving.
    if (terrain.has(Terrain::pattern) && !(ridden ? mode.has(Crossing::pattern_allowed) : row.has(Trait::flies))) {
        return false;
    }
    // Flight is settled before the ground's dangers, so a flier needs no fire proofing over lava
    // that can be flown over.
    if (terrain.has(Terrain::can_fly) && row.has(Trait::flies)) return true;
    if (terrain.has(Terrain::can_swim) && row.has(Trait::swims)) return true;
    if (terrain.has(Terrain::can_pass) && row.has(Trait::walks_through_walls) &&
        (!ridden || player_creature.can_pass_walls)) {
        return true;
    }
    return terrain.has(Terrain::move) && endures_ground(terrain, row);
}

bool species_can_enter_cell(Pos pos, int species) {
    const grid_cell& cell = cell_at(pos);
    // The player is compared by position, apart from the monster index. The position must lie on
    // the map, which `find_summon_grid` checks beforehand.
    return pos != player_creature.pos() && cell.monster_index == 0 && can_species_cross_feature(cell.f_idx, species);
}

bool species_is_living(int species) {
    const Species& row = species_info[species];
    return !is_undead_species(row) && !is_demon_species(row) && !row.has(Trait::lifeless);
}

bool species_has_exploding_blow(int species) {
    return std::ranges::any_of(species_info[species].blows,
                               [](const Blow& blow) { return blow.method == BlowMethod::explode; });
}

const Species& species_of(const creature_record& creature) {
    return species_info[creature.species];
}

int true_species_of(const creature_record& creature) {
    // `species` holds the form being worn, so a shape changer is known only by its flag, and a
    // unique form points to the lord.
    if (!creature.monster_flags2.has(MonsterFlag2::shape_changer)) return creature.species;
    return species_info[creature.species].is_unique() ? species_id::shape_changer_lord : species_id::shape_changer;
}

bool species_is_limited(int species) {
    const Species& row = species_info[species];
    return row.is_unique() || is_one_of(Race::horse, row.race1, row.race2);
}

bool species_is_exhausted(int species) {
    const Species& row = species_info[species];
    // `max_alive` binds limited species only. With a maximum of 5, four alive still leave room for
    // one.
    if (species_is_limited(species) && row.alive_count >= row.max_alive) return true;
    return row.has(Trait::one_alive_at_a_time) && row.alive_count > 0;
}

bool species_is_split(int species) {
    return species == species_id::joined_twins && (species_info[species_id::first_twin].alive_count > 0 ||
                                                   species_info[species_id::second_twin].alive_count > 0);
}
