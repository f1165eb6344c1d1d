#include "world/generate/arena_levels.h"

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
constexpr Area arena_ground = {{6, 1}, {14, 18}};
constexpr Pos arena_gate = {5, 10};
constexpr Pos opponent_place = {10, 10};

constexpr Area battle_ground = {{6, 1}, {16, 18}};
constexpr Area booth_rows[] = {{{1, 6}, {1, 14}}, {{2, 4}, {2, 16}}, {{3, 2}, {3, 18}}, {{4, 0}, {5, 19}}};
constexpr Pos booth_exit = {1, 10};
constexpr std::array<Pos, battle_contestant_count> contestant_places = {{{9, 8}, {9, 12}, {13, 8}, {13, 12}}};

constexpr placement_mode fighter_mode = Placement::no_disguise_roll | Placement::never_pet;

void set_features(Area area, FeatureId feature) {
    for (const Pos pos : area) cell_at(pos).f_idx = feature;
}

/// Open ground in permanent rock, all of it lit and known.
void lay_ring(Area ground) {
    for (const Pos pos : whole_grid) cell_at(pos).info = CellInfo::glowing | CellInfo::remembered;
    set_features(whole_grid, terrain_permanent);
    set_features(ground, terrain_floor);
}

void put_player_on_exit(Pos pos, std::string_view tag) {
    cell_at(pos).f_idx = find_terrain_by_tag(tag).value_or(terrain_floor);
    player_creature.set_pos(pos);
}

} // namespace

void build_arena_level() {
    floor_height = floor_width = arena_size;
    lay_ring(arena_ground);
    put_player_on_exit(arena_gate, "ARENA_GATE");
    const int opponent = entry_or_last(arena_table, arena_fight_index).species;
    place_monster_with_escorts(nullptr, opponent_place, opponent, fighter_mode);
    // Without an opponent (a unique already slain) the gate opens at once, and nothing is won.
    if (monster_at(opponent_place) == nullptr) player_creature.arena_exit_open = true;
}

void build_battle_level() {
    lay_ring(battle_ground);
    for (const Area rows : booth_rows) set_features(rows, terrain_permanent_glass_wall);
    put_player_on_exit(booth_exit, "BUILDING_3");

    for (int i = 0; i < battle_contestant_count; ++i) {
        place_monster_with_escorts(nullptr, contestant_places[i], battle_species[i], fighter_mode);
        if (creature_record* monster = monster_at(contestant_places[i])) monster->relation_flags |= Relation::friendly;
    }
    for (creature_record& monster : living_monsters()) {
        monster.monster_flags2 |= MonsterFlag2::shown | MonsterFlag2::detected;
        update_monster_view(player_creature, monster, false);
    }
}
