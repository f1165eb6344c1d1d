/*
 * Builds a floor in stages that share level_build: rock or open ground, lakes or a cavern, a maze
 * or rooms with corridors, stairs, mineral streamers, the permanent border, and last the player's
 * start and the inhabitants. Later stages read what earlier ones recorded, such as the lake type,
 * so the order cannot be changed freely. A stage that fails ends the build at once and leaves the
 * grid half made.
 */
#include "world/generate/cave_level.h"

#include "model/fixed_features.h"
#include "monster/placement/placement.h"
#include "monster/placement/species_filters.h"
#include "town/quest.h"
#include "world/current_dungeon.h"
#include "world/feature_change.h"
#include "world/generate/corridors.h"
#include "world/generate/generate_floor.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/generate/level_contents.h"
#include "world/generate/level_stairs.h"
#include "world/generate/quest_monsters.h"
#include "world/generate/room/maze_vault.h"
#include "world/generate/room/room_placement.h"
#include "world/generate/ruin.h"
#include "world/generate/shut_in_start.h"
#include "world/generate/tunnels.h"
#include "world/grid_terrain.h"

namespace {

/// The two lakes that a dungeon flag allows below a depth; the first is twice as likely as the second.
struct LakeChoice {
    DungeonFlag flag;
    int below_level;
    LakeKind common;
    LakeKind rare;
};

constexpr LakeChoice lake_choices[] = {
    {DungeonFlag::lake_lava, 80, LakeKind::lava, LakeKind::lava_ring},
    {DungeonFlag::lake_water, 50, LakeKind::water, LakeKind::water_ring},
    {DungeonFlag::lake_rubble, 35, LakeKind::collapsed_cave, LakeKind::rubble},
};

void begin_build() {
    // The assignment puts the fields not named here back to their defaults, so nothing carries
    // over from an earlier try. The floor size must be set by now.
    level_build = {.block_rows = floor_height / block_size, .block_cols = floor_width / block_size};
    select_dungeon_features(dungeon_type);
    prepare_species_allocation({}, choose_wilderness_species_filter());
    roll_tunnel_chances();
}

void fill_floor() {
    level_build.empty_level = ironman_empty_levels || (dungeon_has(DungeonFlag::arena) && empty_levels && one_in(24));
    if (!level_build.empty_level) return draw_area(floor_area(), place_extra_grid);

    show_building_note("アリーナレベル");
    draw_area(floor_area(), place_floor_grid);
    draw_ring(floor_area(), place_extra_grid);
}

/// Each flag of the dungeon holds three shares of the draw.
LakeKind roll_lake_kind() {
    const bool forest = dungeon_has(DungeonFlag::lake_tree);
    // With the lava and water flags at level 90 there are six shares: lava takes 2/6 and its ring
    // 4/6 * 1/4 = 1/6. Water then draws from the remaining three.
    int shares = forest ? 3 : 0;
    for (const LakeChoice& choice : lake_choices) shares += dungeon_has(choice.flag) ? 3 : 0;

    for (const LakeChoice& choice : lake_choices) {
        if (!dungeon_has(choice.flag)) continue;
        if (current_level > choice.below_level) {
            if (random_below(shares) < 2) return choice.common;
            // The flag's own three shares are still counted, so the argument is at least 1. For
            // the last flag it is exactly 1, and a lake is then certain.
            if (one_in(shares - 2)) return choice.rare;
        }
        // A flag whose lake is still too deep gives up its shares as well, so the later kinds
        // become likelier instead of no lake being drawn.
        shares -= 3;
    }
    return forest && current_level > 5 ? LakeKind::forest : LakeKind::none;
}

void build_lakes_and_caverns() {
    level_build_record& build = level_build;
    if (current_level > 30 && one_in(36) && small_levels && dungeon_has(DungeonFlag::destroy)) {
        build.destroyed_level = true;
        build_lake(one_in(2) ? LakeKind::collapsed_cave : LakeKind::rubble);
    }

    // Lakes and caverns are drawn only in unbroken rock. A cavern is tried only when no lake came
    // up, and at level 31 its chance is 30 in 1000.
    const bool plain_rock = !build.empty_level && !build.destroyed_level;
    if (one_in(24) && plain_rock) build.lake_type = roll_lake_kind();
    if (build.lake_type != LakeKind::none) {
        show_building_note("湖を生成。");
        build_lake(build.lake_type);
    } else if (current_level > 20 && plain_rock && dungeon_has(DungeonFlag::cavern) && roll_die(1000) < current_level) {
        build.cavern_level = true;
        show_building_note("洞窟を生成。");
        build_cavern_level();
    }

    // This cancels the later destruction on a quest floor; a rubble lake already built above
    // stays.
    if (quest_index_for_level(current_level) != 0) build.destroyed_level = false;
}

bool build_maze_level() {
    build_maze_vault({floor_height / 2 - 1, floor_width / 2 - 1}, floor_height - 4, floor_width - 4, false);
    return place_level_stairs(StairWay::down, random_between(2, 3)) && place_level_stairs(StairWay::up, 1);
}

std::optional<RiverKind> roll_river_kind() {
    // The kinds are tried in turn, and a failed roll or a missing flag passes on to the next.
    // Water wins 200 times in 256 at level 55, and cannot win from level 255 on.
    if (random_below(256) > current_level && dungeon_has(DungeonFlag::water_river)) return RiverKind::water;
    if (one_in(3) && dungeon_has(DungeonFlag::lava_river)) return RiverKind::lava;
    if (one_in(2) && dungeon_has(DungeonFlag::poison_river)) return RiverKind::poison;
    if (dungeon_has(DungeonFlag::acid_river)) return RiverKind::acid;
    return std::nullopt;
}

/// A river flows only into a lake of its own liquid.
bool suits_lake(RiverFeatures river) {
    switch (level_build.lake_type) {
    case LakeKind::none: return true;
    case LakeKind::lava: return f_info[river.deep].has(Terrain::lava);
    case LakeKind::water: return f_info[river.deep].has(Terrain::water);
    default: return false;
    }
}

void maybe_place_river() {
    // Levels 1 to 5 never get a river. At level 10 half of the second rolls pass, so the chance is
    // one in six.
    if (!one_in(3) || roll_die(current_level) <= 5) return;
    const std::optional<RiverKind> kind = roll_river_kind();
    if (!kind || !suits_lake(river_features(*kind))) return;
    level_build.river = kind;
    place_random_river(river_features(*kind));
}

bool build_rooms_and_corridors() {
    if (!place_level_rooms()) return false;
    while (current_level == 1 && one_in(2)) place_rubble_patch(random_grid_in(inner_floor_area()));
    // Destruction comes before the corridors, so that tunnels are dug through the damage and not
    // cut by it.
    if (level_build.destroyed_level) build_destroyed_level();
    // The river also precedes the corridors, whose carving leaves open liquid as it is.
    maybe_place_river();
    return connect_rooms() && place_level_stairs(StairWay::down, random_between(3, 4)) &&
           place_level_stairs(StairWay::up, random_between(1, 2));
}

void place_streamers(FeatureId feature, int count, int treasure_chance) {
    // Feature 0 stands for no streamer. The rubble lake of a destroyed level does not set
    // lake_type, so streamers still run there.
    if (feature == 0 || level_build.lake_type != LakeKind::none) return;
    for (int i = 0; i < count; ++i) place_streamer(feature, treasure_chance);
}

void light_empty_level() {
    // At level 50 the floor stays dark one time in ten: 1/5 * 50/100.
    if ((one_in(5) && percent_chance(current_level)) || dungeon_has(DungeonFlag::darkness)) return;
    for (const Pos pos : floor_area()) cell_at(pos).info |= CellInfo::glowing;
}

} // namespace

bool build_cave_level() {
    begin_build();
    fill_floor();
    build_lakes_and_caverns();
    if (!(dungeon_has(DungeonFlag::maze) ? build_maze_level() : build_rooms_and_corridors())) return false;

    place_streamers(current_dungeon().stream_2, 4, 15);
    place_streamers(current_dungeon().stream_1, 6, 30);
    // The border must follow the streamers, because each edge grid takes its disguise from the
    // rock it holds at this moment.
    draw_ring(floor_area(), make_permanent_border_grid);

    // Rooms and lakes can wall the start in; a player who cannot dig must still find a way to a staircase.
    if (!choose_player_start_grid() || start_is_shut_in() || !place_kill_quest_monsters()) return false;
    stock_cave_level();
    if (!place_dungeon_guardian(true)) return false;

    if (level_build.empty_level) light_empty_level();
    return true;
}

void make_permanent_border_grid(Pos pos) {
    grid_cell& cell = cell_at(pos);
    const Feature& rock = feature_at(pos);
    if (bound_walls_perm) {
        cell.mimic = 0;
    } else if (rock.flags.has_any({Terrain::has_gold, Terrain::has_item}) && !rock.has(Terrain::secret)) {
        // Treasure that can never be dug out is not shown.
        cell.mimic = feature_after_action(cell.f_idx, Terrain::ensecret);
    } else {
        cell.mimic = cell.f_idx;
    }
    // The mimic is settled first, since this call replaces the terrain that it is derived from.
    build_grid(pos, terrain_permanent, CellInfo::mark_solid);
}
