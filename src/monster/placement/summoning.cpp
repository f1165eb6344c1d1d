/*
 * Brings monsters in near a given position by type, by named species or by breeding. Each way
 * first searches for a free grid, gives up with false when there is none, and ends in
 * `place_monster_with_escorts`. Only a summons by type draws its species: it publishes its type
 * and its rule on uniques in shared variables, prepares the allocation table with a hook that
 * reads them, and then draws.
 */
#include "monster/placement/summoning.h"

#include <vector>

#include "core/random.h"
#include "core/scoped_value.h"
#include "core/text.h"
#include "creature/kinds.h"
#include "model/location.h"
#include "model/species.h"
#include "model/species_id.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "monster/placement/species_choice.h"
#include "monster/placement/species_filters.h"
#include "monster/species_rules.h"
#include "world/current_dungeon.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

constexpr int summon_reach = 2;

// Without a species there are no movement traits to consult, so the grid must be vacant and off
// the pattern, and trees are refused until the floor is ready.
bool has_room_for(int species, Pos pos) {
    if (species != species_id::none) return species_can_enter_cell(pos, species);
    return grid_is_vacant(pos) && !grid_has(pos, Terrain::pattern) && (floor_ready || !grid_has(pos, Terrain::tree));
}

/// Reads the summons under way.
bool summon_species_hook(int species) {
    if (!default_species_filter(species)) return false;
    // An untyped summons is answered before the test for uniques, so that test limits typed
    // summons only.
    if (current_summon_type == summon_type::any) return true;
    if (!uniques_allowed_in_summon && species_is_limited(species)) return false;
    // In a chameleon dungeon a shape changer answers a summons of any type, but a limited one has
    // already been refused above if uniques are barred.
    if (species_info[species].has(Trait::shape_changer) && dungeon_has(DungeonFlag::chameleon)) return true;
    return summon_type_filter(species, current_summon_type);
}

} // namespace

/// Each distance keeps its own count and candidate, so every grid in reach takes its draw, and the nearest
/// distance that has a candidate wins. The square is visited column by column, each from the top row down.
std::optional<Pos> find_summon_grid(int species, Pos centre, int distance) {
    // One slot for each distance from 0, the centre itself, up to `distance`.
    std::vector<int> counts(distance + 1, 0);
    std::vector<std::optional<Pos>> candidates(distance + 1);
    for (int x = centre.x - distance; x <= centre.x + distance; ++x) {
        for (int y = centre.y - distance; y <= centre.y + distance; ++y) {
            const Pos pos{y, x};
            const int away = grid_distance(centre, pos);
            // The distance test keeps `away` inside the two vectors, and the bounds test comes
            // before any look at the grid's contents.
            if (away > distance || !is_inner_grid(pos) || !has_room_for(species, pos) ||
                !projection_reaches(centre, pos))
                continue;
            // The k-th candidate at a distance replaces the earlier one with chance 1 in k, which
            // leaves all equally likely. Of three, the last stays with chance 1/3, and the second
            // with 1/2 * 2/3 = 1/3.
            if (one_in(++counts[away])) candidates[away] = pos;
        }
    }
    for (const std::optional<Pos>& candidate : candidates) {
        if (candidate) return candidate;
    }
    return std::nullopt;
}

// Makes the same search as `summon_by_type`, so a yes means that a grid exists, not that a species
// will be found for it. A later search may settle on another grid.
bool grid_allows_summoning(Pos pos) {
    return find_summon_grid(species_id::none, pos, summon_reach).has_value();
}

bool summon_by_type(creature_record* summoner, Pos pos, int level, summon_type type, placement_mode mode) {
    if (in_arena) return false;
    const std::optional<Pos> grid = find_summon_grid(species_id::none, pos, summon_reach);
    if (!grid) return false;

    // Both values must be in place before the preparation, because the hook reads them while the
    // rows are weighed. They hold until the function returns, so they also cover the placement.
    const ScopedValue uniques(uniques_allowed_in_summon, mode.has(Placement::allow_unique));
    const ScopedValue under_way(current_summon_type, type);
    // The first filter fits the species to the very grid found above, so the grid has to be chosen
    // first.
    prepare_species_allocation(choose_cell_species_filter(*grid), summon_species_hook);
    // On level 20 a summons of level 30 asks for 25 + 5 = 30. The draw may still go deeper by its
    // own boosts.
    const int species = choose_species_by_level((current_level + level) / 2 + 5);
    if (species == species_id::none) return false;

    if (is_one_of(type, summon_type::blue_fiend, summon_type::dawn_legion)) mode |= Placement::no_disguise_roll;
    return place_monster_with_escorts(summoner, *grid, species, mode);
}

bool summon_named_species(creature_record* summoner, Pos pos, int species, placement_mode mode) {
    // The range check has to come first, since the grid search looks at the species' movement
    // traits. No allocation filter or living count is consulted here.
    if (!species_info.contains(species) || in_arena) return false;
    const std::optional<Pos> grid = find_summon_grid(species, pos, summon_reach);
    return grid && place_monster_with_escorts(summoner, *grid, species, mode | Placement::no_disguise_roll);
}

bool breed_monster(creature_record& parent, placement_mode mode, bool clone) {
    const std::optional<Pos> grid = find_summon_grid(parent.species, parent.pos(), 1);
    if (!grid) return false;

    // Offspring of a clone are clones even when the caller did not ask for one.
    clone |= parent.is_clone();
    mode |= Placement::bred | Placement::no_disguise_roll;
    if (parent.monster_flags2.has(MonsterFlag2::never_pet)) mode |= Placement::never_pet;
    if (!place_monster_with_escorts(&parent, *grid, parent.species, mode)) return false;

    creature_record& offspring = monster_list[last_placed_monster];
    // The record exists only after placement, so the clone marks are added here. Breeding counts
    // as a success even if the new monster is already gone.
    if (clone && monster_exists(offspring)) {
        offspring.relation_flags |= Relation::clone;
        // This flag also passes on: when the clone breeds, it is read from the parent and added to
        // the placement mode.
        offspring.monster_flags2 |= MonsterFlag2::never_pet;
    }
    return true;
}

bool summon_type_filter(int species, summon_type type) {
    const Species& row = species_info[species];
    // One matching character is enough: "CZ" accepts a species shown as either C or Z.
    const auto shown_as = [&row](std::string_view symbols) { return contains_char(symbols, row.symbol); };

    using enum summon_type;
    switch (type) {
    case any: return true;
    case ant: return shown_as("a");
    case spider: return shown_as("S");
    case hound: return shown_as("CZ");
    case hydra: return shown_as("M");
    case angel:
    case armageddon_angel: return is_good_species(row);
    case demon:
    case armageddon_demon: return is_demon_species(row);
    case undead: return is_undead_species(row);
    case dragon: return is_dragon_species(row);
    case greater_undead: return shown_as("LVW");
    case ancient_dragon: return shown_as("D");
    case greater_demon: return shown_as("UHB") && is_demon_species(row);
    case amberite: return row.race1 == Race::amberite;
    case unique: return row.is_unique();
    case mold: return shown_as("m");
    case bat: return shown_as("b");
    case flesh_mound: return shown_as("Q");
    case vortex:
    case summoned_vortex: return shown_as("v");
    case living_coins: return shown_as("$");
    case mimic: return shown_as("!?=$|");
    case rocket_demon: return shown_as("U") && row.has(Trait::fires_rocket);
    // `kin_symbol` is read while the table is weighed, so it must be set before the summons
    // begins.
    case kin: return row.symbol == kin_symbol && species != species_id::strongest_challenger;
    case dawn_legion: return species == species_id::dawn_legionary;
    case animal:
    case animal_companion: return is_animal_species(row);
    case phantom_servant: return is_one_of(species, species_id::phantom_beast, species_id::phantom_warrior);
    case blue_fiend: return species == species_id::blue_fiend;
    case living: return species_is_living(species);
    case living_ancient_dragon: return shown_as("D") && species_is_living(species);
    case golem: return shown_as("g");
    case elemental: return shown_as("E");
    case hybrid: return shown_as("H");
    case bird: return shown_as("B");
    case exploder: return species_has_exploding_blow(species);
    case living_exploder: return species_has_exploding_blow(species) && species_is_living(species);
    case ancient_wraith: return species == species_id::ancient_wraith;
    case louse: return species == species_id::louse;
    case dungeon_guardian: return row.has(Trait::dungeon_guardian);
    case knight: return species_id::is_among(species, species_id::knights);
    case great_eagle:
        return shown_as("B") && row.has(Trait::friendly_mountain_dweller) && row.has(Trait::habitat_surface_only);
    case piranha: return species == species_id::piranha;
    // A type without a case matches nothing. The weights are then all zero, unless the hook admits
    // a shape changer, and the summons fails.
    default: return false;
    }
}
