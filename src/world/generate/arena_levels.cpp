/*
 * Builds two fixed fighting grounds in layers, each written over the last: permanent rock over the
 * whole grid, a square of floor, walls that narrow it, then the player's exit and the fighters.
 * The order matters, since laying rock also deletes whatever monster stands there, so fighters can
 * be placed only after the walls.
 */
#include "world/generate/arena_levels.h"

#include <span>

#include "core/table_lookup.h"
#include "data/terrain_tags.h"
#include "model/fixed_features.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "monster/visibility.h"
#include "town/arena.h"
#include "town/monster_battle.h"

namespace {

constexpr int arena_size = 20;
constexpr Area ring_ground = {{1, 1}, {18, 18}};
constexpr Area arena_walls[] = {{{0, 0}, {5, arena_size - 1}}, {{15, 0}, {19, arena_size - 1}}};
// The wall blocks cover rows 0 to 5 and 15 to 19, leaving rows 6 to 14 to fight in. The gate
// replaces a grid of row 5, so it opens straight onto them.
constexpr Pos arena_gate = {5, 10};
constexpr Pos opponent_place = {10, 10};

/// Drawn as far as they lie on the floor, whatever its size.
constexpr Area battle_walls[] = {
    {{0, 0}, {5, 42}}, {{17, 0}, {20, 42}}, {{0, 25}, {20, 42}}, {{6, 24}, {6, 24}}, {{16, 24}, {16, 24}}};
constexpr Area booth_rows[] = {{{1, 6}, {1, 14}}, {{2, 4}, {2, 16}}, {{3, 2}, {3, 18}}, {{4, 0}, {5, 19}}};
constexpr Pos booth_exit = {1, 10};
constexpr std::array<Pos, battle_contestant_count> contestant_places = {{{9, 8}, {9, 12}, {13, 8}, {13, 12}}};

constexpr placement_mode fighter_mode = Placement::no_disguise_roll | Placement::never_pet;
constexpr Flags<CellInfo> lit_and_known = CellInfo::glowing | CellInfo::remembered;

// Only the terrain changes; the light, the remembered bit and the building mark that lay_rock gave
// stay on the grid.
void set_features(Area area, FeatureId feature) {
    for (const Pos pos : area) cell_at(pos).f_idx = feature;
}

/// Permanent rock with the builder's mark, lit and known, and nobody on it.
void lay_rock(Pos pos, CellInfo mark) {
    grid_cell& cell = cell_at(pos);
    cell.f_idx = terrain_permanent;
    cell.set_building_mark(mark);
    cell.info |= lit_and_known;
    delete_monster_at(pos);
}

/// Open ground in solid rock.
void lay_ring() {
    for (const Pos pos : whole_grid) lay_rock(pos, CellInfo::mark_solid);
    set_features(ring_ground, terrain_floor);
}

void lay_walls(std::span<const Area> walls) {
    for (const Area wall : walls) {
        for (const Pos pos : wall) {
            if (is_on_floor(pos)) lay_rock(pos, CellInfo::mark_extra);
        }
    }
}

void put_player_on_exit(Pos pos, std::string_view tag) {
    grid_cell& cell = cell_at(pos);
    cell.f_idx = find_terrain_by_tag(tag).value_or(terrain_floor);
    cell.info |= lit_and_known;
    // An occupied exit leaves the player's position as it was.
    if (cell.monster_index == 0) player_creature.set_pos(pos);
}

} // namespace

void build_arena_level() {
    floor_height = floor_width = arena_size;
    lay_ring();
    lay_walls(arena_walls);
    put_player_on_exit(arena_gate, "ARENA_GATE");
    const int opponent = entry_or_last(arena_table, arena_fight_index).species;
    place_monster_with_escorts(nullptr, opponent_place, opponent, fighter_mode);
    // Without an opponent (a unique already slain) the gate opens at once, and nothing is won.
    if (monster_at(opponent_place) == nullptr) player_creature.arena_exit_open = true;
}

// Unlike the arena, this keeps the floor size that was set before the call, and the walls are
// clipped to it.
void build_battle_level() {
    lay_ring();
    lay_walls(battle_walls);
    for (const Area rows : booth_rows) set_features(rows, terrain_permanent_glass_wall);
    put_player_on_exit(booth_exit, "BUILDING_3");

    for (int i = 0; i < battle_contestant_count; ++i) {
        place_monster_with_escorts(nullptr, contestant_places[i], battle_species[i], fighter_mode);
        // Placement can leave the spot empty, hence the null test. Only the monster on the listed
        // spot becomes friendly.
        if (creature_record* monster = monster_at(contestant_places[i])) monster->relation_flags |= Relation::friendly;
    }
    for (creature_record& monster : living_monsters()) {
        monster.monster_flags2 |= MonsterFlag2::shown | MonsterFlag2::detected;
        update_monster_view(player_creature, monster, false);
    }
}
