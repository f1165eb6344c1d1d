/*
 * Runs the stages of floor building one at a time, on a floor of plain rock, and checks what they
 * leave in the grids: rooms, tunnels, stairs, doors, rivers, vaults and whole levels. The stages
 * share global state, namely the cells, the dungeon tables, the random generator and level_build,
 * which collects room centres, tunnel grids and door grids. Marks in a cell's info tell the later
 * stages what a grid is, so many checks read marks and not terrain. Some cases depend on the exact
 * order of random draws and replay them from a known state.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/directories.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "core/text.h"

#include "model/fixed_features.h"
#include "model/quest.h"
#include "model/vault.h"
#include "monster/monster_list.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"
#include "world/current_dungeon.h"
#include "world/generate/arena_levels.h"
#include "world/generate/cave_level.h"
#include "world/generate/doors.h"
#include "world/generate/dungeon_level.h"
#include "world/generate/fractal_cave.h"
#include "world/generate/generate_floor.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/generate/level_stairs.h"
#include "world/generate/room/drawn_vault.h"
#include "world/generate/room/random_vault.h"
#include "world/generate/room/room_drawing.h"
#include "world/generate/room/room_placement.h"
#include "world/generate/room/room_space.h"
#include "world/generate/room/simple_rooms.h"
#include "world/generate/shut_in_start.h"
#include "world/generate/tunnels.h"
#include "world/grid_terrain.h"

namespace {

/// A floor of untouched rock in a dungeon without any flags.
class BuildingTest : public LibraryTest {
protected:
    // The order matters: dungeon() looks up dungeon_type, so the type must be chosen before the
    // flags are cleared, and the dungeon's features must be selected before the rock is laid.
    BuildingTest() {
        dungeon_type = dungeon_id::labyrinth;
        current_level = 10;
        dungeon().flags = {};
        select_dungeon_features(dungeon_type);
        fill_with_rock(66, 66);
        // Tunnels go straight and stop at the first corridor they meet unless a test says otherwise.
        tunnel_turn_chance = tunnel_random_chance = tunnel_continue_chance = 0;
    }

    static Dungeon& dungeon() { return d_info[dungeon_type]; }

    // Gives a test a fresh floor, also in the middle of a loop. Assigning level_build as a whole
    // empties the lists left by earlier rooms and tunnels. The size must be set before drawing,
    // because floor_area() follows it, and the division drops any part of a block at the edge.
    static void fill_with_rock(int height, int width) {
        wipe_floor(player_creature);
        set_floor_size(height, width);
        level_build = {.block_rows = height / block_size, .block_cols = width / block_size};
        draw_area(floor_area(), place_extra_grid);
    }

    static int count_grids(Terrain flag) {
        int count = 0;
        for (const Pos pos : floor_area()) count += grid_has(pos, flag) ? 1 : 0;
        return count;
    }
};

using FightingLevels = GameTest;

TEST_F(FightingLevels, AreLitAndKnownWithTheirWallsMarkedApartFromTheSolidRock) {
    struct Case {
        const char* what;
        void (*build)();
        Pos exit;
        std::vector<Pos> walls;
        std::vector<Pos> solid; ///< Rock, open ground and grids beyond the floor.
    };
    const Case cases[] = {
        {"arena", build_arena_level, {5, 10}, {{0, 0}, {2, 2}, {17, 9}}, {{8, 0}, {8, 5}, {30, 30}}},
        {"battle", build_battle_level, {1, 10}, {{18, 5}, {6, 24}, {8, 30}}, {{8, 0}, {8, 20}, {8, 5}, {70, 70}}},
    };
    for (const Case& level : cases) {
        SCOPED_TRACE(level.what);
        build_floor({"#########", "#.......#", "#.......#", "#.....@.#", "#########"});
        // A leftover monster and a player standing elsewhere show that the builder clears the
        // floor it starts from and places the player itself.
        add_monster({3, 4});
        floor_height = floor_width = 66;
        level.build();
        EXPECT_EQ(monster_at({3, 4}), nullptr);
        EXPECT_EQ(player_creature.pos(), level.exit);
        for (const Pos pos : whole_grid) {
            ASSERT_TRUE(cell_at(pos).info.has_all(CellInfo::glowing | CellInfo::remembered)) << pos.y << "," << pos.x;
        }
        // Every grid is also glowing and remembered, so the other bits are masked out. Comparing
        // for equality then proves that a grid carries the expected mark and no second one.
        const auto marks_at = [](Pos pos) { return cell_at(pos).info & building_marks; };
        for (const Pos pos : level.walls) EXPECT_EQ(marks_at(pos), CellInfo::mark_extra) << pos.y << "," << pos.x;
        for (const Pos pos : level.solid) EXPECT_EQ(marks_at(pos), CellInfo::mark_solid) << pos.y << "," << pos.x;
    }
}

// The table has 100 entries. Shares of 60, 0 and 10 leave 30 over, which go to the last feature
// and make it 40. Shares of 70, 70 and 70 run out early: the second is cut to 30 and the third
// gets none.
TEST(FeatureTable, SharesAreCutOffOrLeftToTheLast) {
    const auto counts = [](std::uint8_t a, std::uint8_t b, std::uint8_t c) {
        FeatureTable table;
        fill_feature_table({{{1, a}, {2, b}, {3, c}}}, table);
        return std::array{std::ranges::count(table, 1), std::ranges::count(table, 2), std::ranges::count(table, 3)};
    };
    EXPECT_THAT(counts(60, 0, 10), testing::ElementsAre(60, 0, 40));
    EXPECT_THAT(counts(70, 70, 70), testing::ElementsAre(70, 30, 0));
}

TEST_F(BuildingTest, RoomsKeepToColumnsOfThreeBlocks) {
    fill_with_rock(11, 132);
    // Letter i of a string tells whether a room of that width may start at column 3 + i. Columns 3
    // to 5 form one group, so a room of two may start at 3 or 4, but at 5 it would straddle
    // columns 5 and 6. A room of four fits at 3 or at 5, where it covers the group 3 to 5 or 6 to
    // 8 whole, but not at 4.
    const std::map<int, std::string> first_columns = {{1, "yyy"}, {2, "yy-"}, {3, "y--"}, {4, "y-y"}, {5, "y--"}};
    for (const auto& [width, allowed] : first_columns) {
        for (int x = 3; x < 6; ++x) {
            EXPECT_EQ(fits_block_area({{0, x}, {0, x + width - 1}}), allowed[x - 3] == 'y') << width << " at " << x;
        }
    }
}

TEST_F(BuildingTest, SpaceIsTakenFromTheMiddleOfADungeonWithoutCavesAndOnlyOnce) {
    dungeon().flags = DungeonFlag::no_cave;
    fill_with_rock(33, 33);
    // A room of 34 columns cannot fit on 33. The failed requests before and after the good one
    // must add no centre, which is why the list ends with a single entry.
    EXPECT_EQ(find_room_space(11, 34), std::nullopt);
    EXPECT_EQ(find_room_space(11, 11), (Pos{16, 16}));
    EXPECT_EQ(find_room_space(12, 12), std::nullopt);
    EXPECT_THAT(level_build.room_centres, testing::ElementsAre(Pos{16, 16}));
}

TEST_F(BuildingTest, ARoomOpensItsRockOnlyWhenItLiesAcrossAPassage) {
    const Area box = {{10, 10}, {20, 20}};
    // The first passage comes in through the left side at column 10 and stops inside at column 12,
    // so the box stays rock. The second runs on through the right side at column 20, and now the
    // passage crosses the whole box and even its corner is opened.
    draw_area({{15, 1}, {15, 12}}, place_floor_grid);
    check_room_boundary(box);
    EXPECT_TRUE(has_mark(box.first, CellInfo::mark_extra));

    draw_area({{15, 12}, {15, 30}}, place_floor_grid);
    check_room_boundary(box);
    EXPECT_TRUE(has_mark(box.first, CellInfo::mark_floor));
}

TEST_F(BuildingTest, RectangularRoomsAreWalledAllRound) {
    for (const RoomType type :
         {RoomType::simple, RoomType::overlapping, RoomType::cross, RoomType::trap, RoomType::glass}) {
        // Rooms are drawn at random, so many rounds are needed to meet the rare shapes. The rule
        // checked is that no floor grid touches rock still marked as untouched; a gap in the wall,
        // even at a corner, would break it.
        for (int round = 0; round < 30; ++round) {
            fill_with_rock(66, 66);
            ASSERT_TRUE(build_room_of_type(type));
            for (const Pos pos : inner_floor_area()) {
                if (!has_mark(pos, CellInfo::mark_floor)) continue;
                for (const Pos step : neighbour_steps) ASSERT_FALSE(has_mark(pos + step, CellInfo::mark_extra));
            }
        }
    }
}

// A cave room gets the rock of its rim first and only then the rock inside, row by row, so the last draws that
// build it are those of the rock inside.
TEST_F(BuildingTest, ACaveRoomWallsItsRimBeforeItsInside) {
    // Alternating two features makes neighbouring entries differ. With a uniform table the
    // comparison below would succeed for any order of draws.
    for (std::size_t entry = 0; entry < fill_wall_table.size(); ++entry) {
        fill_wall_table[entry] = entry % 2 == 0 ? terrain_granite : terrain_magma_vein;
    }
    const ScopedValue additive(rng_simple_mode, false);
    const Pos centre = {33, 33};
    const Pos extent = {8, 12};
    const Area inside = widened({centre - extent, centre + extent}, -1);
    for (const std::uint32_t seed : {1U, 2U, 3U}) {
        SCOPED_TRACE(seed);
        fill_with_rock(66, 66);
        seed_random(seed);
        const auto table = rng_table;
        const auto index = rng_index;
        carve_cave_room(centre, extent, false);

        // Count the steps the generator took, then go back to where the rock inside was drawn.
        const auto after_table = rng_table;
        const auto after_index = rng_index;
        rng_table = table;
        rng_index = index;
        int steps = 0;
        // Replays the generator from its saved state until table and index both equal the state
        // after carving, which gives the number of steps taken. The limit keeps a state that is
        // never reached again from looping for ever.
        while ((rng_table != after_table || rng_index != after_index) && steps < 1'000'000) {
            random_below(2);
            ++steps;
        }
        std::vector<Pos> rock;
        // Collects the rock in the order the area is walked, which has to be the order in which
        // the room drew it, since the draws are compared one by one.
        for (const Pos pos : inside) {
            if (has_mark(pos, CellInfo::mark_extra)) rock.push_back(pos);
        }
        ASSERT_FALSE(rock.empty());
        rng_table = table;
        rng_index = index;
        // Skips all draws but the last ones, one for each grid of rock inside. With 500 steps and
        // 120 such grids, 380 are skipped and the next 120 must name the terrain found. This
        // counts on a draw taking one step of the generator; an extra draw after the rock inside
        // would shift them all.
        for (int step = 0; step < steps - std::ssize(rock); ++step) random_below(2);
        int matching = 0;
        for (const Pos pos : rock) matching += cell_at(pos).f_idx == fill_wall_table[random_below(100)];
        EXPECT_EQ(matching, std::ssize(rock));
    }
}

TEST_F(BuildingTest, ATunnelPiercesWallsAndListsOneJunctionForEachCrossing) {
    // At 100 the tunnel runs on through the corridors it meets, so one tunnel can show several
    // crossings.
    tunnel_continue_chance = 100;
    lay_room(Area::around({10, 5}, 1), false);
    draw_area({{5, 12}, {15, 13}}, place_floor_grid);
    draw_area({{5, 16}, {15, 16}}, place_floor_grid);

    ASSERT_TRUE(dig_tunnel({10, 5}, {10, 20}));
    // The room's floor ends at column 6, so its wall is pierced at 7, and the wall grid beside the
    // hole turns solid. The corridor at 12 and 13 is two grids wide yet gives one junction, at 12.
    // Newly dug are columns 8 to 11, 14, 15 and 17 to 20, ten in all; grids that were floor
    // already are not listed.
    EXPECT_THAT(level_build.wall_piercings, testing::ElementsAre(Pos{10, 7}));
    EXPECT_TRUE(has_mark({9, 7}, CellInfo::mark_solid));
    EXPECT_THAT(level_build.door_grids, testing::ElementsAre(Pos{10, 12}, Pos{10, 16}));
    EXPECT_EQ(level_build.tunnel_grids.size(), 10U);
}

TEST_F(BuildingTest, ATunnelEndsAtADistantCorridorAndGivesUpAtSolidWall) {
    draw_area({{5, 15}, {15, 15}}, place_floor_grid);
    draw_area({{5, 17}, {15, 17}}, place_floor_grid);
    // The corridor at column 15 is ten grids from the start and does not stop the tunnel; the one
    // at 17 is twelve away and does. The last grid dug is therefore 16, between the two.
    ASSERT_TRUE(dig_tunnel({10, 5}, {10, 40}));
    EXPECT_EQ(level_build.tunnel_grids.back(), (Pos{10, 16}));

    place_solid_wall_grid({30, 10});
    EXPECT_FALSE(dig_tunnel({30, 5}, {30, 40}));
}

TEST_F(BuildingTest, AHalvedTunnelIsUnbroken) {
    const Pos from = {5, 5};
    const Pos to = {60, 50};
    ASSERT_TRUE(build_tunnel_recursive(from, to, SegmentShape::bent, 2));

    // Floods outwards from the start by side steps, striking each grid reached off the list. A
    // struck grid cannot be found again, so the loop ends, and whatever remains on the list was
    // cut off. Grids that touch only at a corner count as broken, because side_steps has no
    // diagonals.
    std::vector<Pos> unreached = level_build.tunnel_grids;
    for (std::vector<Pos> front = {from}; !front.empty();) {
        const Pos pos = front.back();
        front.pop_back();
        for (const Pos step : side_steps) {
            if (std::erase(unreached, pos + step) != 0) front.push_back(pos + step);
        }
    }
    EXPECT_THAT(level_build.tunnel_grids, testing::Contains(to));
    EXPECT_THAT(unreached, testing::IsEmpty());
}

TEST_F(BuildingTest, StairsTakeDeadEndsFirstAndFailWithoutFloor) {
    // The corridor has five grids, and its two ends are the dead ends that get the down stairs.
    // Three up stairs use up the grids between them, so a further one finds no floor and fails.
    draw_area({{5, 5}, {5, 9}}, place_floor_grid);
    ASSERT_TRUE(place_level_stairs(StairWay::down, 2));
    EXPECT_TRUE(grid_has({5, 5}, Terrain::more) && grid_has({5, 9}, Terrain::more));
    EXPECT_TRUE(place_level_stairs(StairWay::up, 3));
    EXPECT_FALSE(place_level_stairs(StairWay::up, 1));

    // On the deepest level a request for down stairs succeeds without placing any, and the count
    // stays at 2. Callers must not read true as proof that stairs were laid.
    current_level = dungeon().max_depth;
    EXPECT_TRUE(place_level_stairs(StairWay::down, 1));
    EXPECT_EQ(count_grids(Terrain::more), 2);
}

TEST_F(BuildingTest, ASecretDoorLooksLikeItsWallUnlessThatCanBeSeenThrough) {
    const Pos pos = {5, 5};
    place_secret_door(pos, DoorKind::plain);
    EXPECT_TRUE(grid_is_secret_door(cell_at(pos)));

    // Water does not block the view, so it cannot hide a door. The grid is then left without a
    // mimic and can be walked on.
    inner_wall_feature = terrain_shallow_water;
    place_secret_door(pos, DoorKind::plain);
    EXPECT_EQ(cell_at(pos).mimic, 0);
    EXPECT_TRUE(grid_has(pos, Terrain::move));

    dungeon().flags = DungeonFlag::no_doors;
    place_secret_door(pos);
    EXPECT_TRUE(has_mark(pos, CellInfo::mark_floor));
}

/// `@` the player on floor, `.` floor, `>` stairs, `W` the feature given, anything else the rock that is there.
void draw_in_rock(const std::vector<std::string>& rows, FeatureId between = 0) {
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            const Pos pos = {y + 1, x + 1};
            const char symbol = rows[y][x];
            if (symbol == '.' || symbol == '@') place_floor_grid(pos);
            if (symbol == '@') player_creature.set_pos(pos);
            if (symbol == '>') cell_at(pos).f_idx = terrain_down_stair;
            if (symbol == 'W') cell_at(pos).f_idx = between;
        }
    }
}

TEST_F(BuildingTest, AStartIsShutInOnlyByWallsBetweenItAndEveryStaircase) {
    struct Case {
        const char* between;
        FeatureId feature;
        bool shut_in;
    };
    // What counts is whether the player can get through without digging through a wall: doors,
    // rubble and water leave the way open, while glass shuts it although it can be dug. The
    // disguise given to the grid in each round makes sure that the real terrain is judged and not
    // the look.
    const DoorFeatures& doors = door_features(DoorKind::plain);
    const Case cases[] = {
        {"granite", terrain_granite, true},
        {"permanent rock", terrain_permanent, true},
        {"a glass wall, which can be dug", terrain_glass_wall, true},
        {"a door hidden in the granite", doors.closed, false},
        {"a jammed door", doors.jammed[0], false},
        {"rubble", terrain_rubble, false},
        {"deep water", terrain_deep_water, false},
    };
    for (const Case& test : cases) {
        fill_with_rock(11, 11);
        draw_in_rock({"@.W.>"}, test.feature);
        // Whatever stands between looks like the granite around it.
        cell_at({1, 3}).mimic = terrain_granite;
        EXPECT_EQ(start_is_shut_in(), test.shut_in) << test.between;
    }

    fill_with_rock(11, 11);
    // The floor at {1, 2} touches the stairs at {2, 3} only at a corner, so diagonal steps have to
    // count as walking.
    draw_in_rock({"@.#", "##>"});
    EXPECT_FALSE(start_is_shut_in()) << "a step aside";
    fill_with_rock(11, 11);
    // With no staircase on the floor there is nothing to be cut off from, and the answer is false.
    draw_in_rock({"@.#."});
    EXPECT_FALSE(start_is_shut_in()) << "a floor without stairs";
}

TEST_F(BuildingTest, APlayerPutDownAtRandomCanWalkToAStaircase) {
    fill_with_rock(11, 11);
    // Nearly every grid the player may be put on lies in the closed room.
    draw_in_rock({"......#.>", "......#..", "......#", "......#", "......#"});
    // Of 33 floor grids, 30 lie in the closed room and 3 beside the stairs. A choice by chance
    // alone would land outside five times running about once in 160,000 tries, so passing shows
    // that the choice looks at the stairs.
    for (int arrival = 0; arrival < 5; ++arrival) {
        choose_arrival_grid();
        EXPECT_FALSE(start_is_shut_in()) << "arrival " << arrival << " at " << player_creature.pos().y << ","
                                         << player_creature.pos().x;
    }
}

/// A dungeon floor is built, not the map of a quest that an earlier test in the same process left current.
class SeededFloor : public LibraryTest {
protected:
    SeededFloor() { current_quest = 0; }
};

// On this seed the first small floor built at level 46 of the deep dungeon puts the player where no staircase can be
// walked to.
TEST_F(SeededFloor, AFloorWhoseStartIsShutInIsBuiltAgain) {
    const ScopedValue small(always_small_levels, true);
    dungeon_type = dungeon_id::labyrinth;
    current_level = 46;
    seed_random(16);
    rng_simple_mode = false;
    // The seed fits one exact sequence of draws. Any change to the number or order of draws in
    // floor building can turn this into true, and then another seed has to be found.
    // generate_floor goes on from the state this attempt leaves behind, without seeding again.
    EXPECT_FALSE(try_generate_floor());
    generate_floor();
    EXPECT_FALSE(start_is_shut_in());
}

TEST_F(BuildingTest, VeinsSpareFloorAndRiversSparePermanentRock) {
    const Area hall = {{20, 20}, {45, 45}};
    draw_area(hall, place_floor_grid);
    // Veins start in the rock and may run towards the hall. They may replace rock but not floor,
    // so each grid of the hall must still let the player pass.
    for (int i = 0; i < 8; ++i) place_streamer(terrain_magma_vein, 1);
    EXPECT_GT(count_grids(Terrain::has_gold), 0);
    for (const Pos pos : hall) ASSERT_TRUE(grid_has(pos, Terrain::move));

    // The border is made permanent just before the river, and the count is taken between the two,
    // so a river that eats into the border lowers it.
    draw_ring(floor_area(), make_permanent_border_grid);
    const int permanent = count_grids(Terrain::permanent);
    place_random_river(river_features(RiverKind::lava));
    EXPECT_GT(count_grids(Terrain::lava), 0);
    EXPECT_EQ(count_grids(Terrain::permanent), permanent);
    // Nothing else on this floor glows, so the two must agree on every grid: lava is lit where it
    // lies, and no light is left where there is none.
    for (const Pos pos : floor_area()) ASSERT_EQ(grid_has(pos, Terrain::lava), has_mark(pos, CellInfo::glowing));
}

TEST_F(BuildingTest, AQuestMapIsLaidWholeAtItsOwnLevelAfterASmallFloor) {
    constexpr int granary = 1;
    // The size left here is far smaller than the map, so a map laid within the old bounds would be
    // cut off. It must set its own size, 20 rows of 40 grids, and its own level, 1 in place of the
    // 10 from the fixture.
    set_floor_size(4, 4);
    current_quest = granary;
    record_stair = false;
    generate_floor();

    EXPECT_EQ(current_level, 1);
    EXPECT_EQ(quest_list[granary].type, QuestType::kill_all);
    EXPECT_EQ(floor_area().last, (Pos{19, 39}));
    EXPECT_EQ(live_monster_count, 6);
    EXPECT_TRUE(grid_has(player_creature.pos(), Terrain::less));
}

TEST_F(BuildingTest, AVaultPlanShorterThanItsSizeIsBlankBeyondItsText) {
    // The text covers 4 of the 9 grids. Laid row by row from {9, 9}, it fills the top row with
    // '#', '.', '#' and puts '.' on {10, 9}; the other five count as blank and stay as they were.
    // Reading on for them would run past the end of the text.
    const Vault plan = {.text = "#.#.", .height = 3, .width = 3};
    lay_vault_map({10, 10}, plan, {});

    int laid = 0;
    for (const Pos pos : floor_area()) laid += cell_at(pos).info.has(CellInfo::vault_grid) ? 1 : 0;
    EXPECT_EQ(laid, 4);
    EXPECT_TRUE(grid_has({9, 10}, Terrain::move));
    EXPECT_TRUE(grid_has({10, 9}, Terrain::move));
    EXPECT_FALSE(grid_has({10, 10}, Terrain::move));
}

/// What the rooms of a vault leave on a floor of 66 by 66 grids, later rooms over earlier ones: '#' a wall, '.' a
/// floor, blank whatever else.
using VaultPlan = std::vector<std::string>;

char& plan_at(VaultPlan& plan, Pos pos) {
    return plan[pos.y][pos.x];
}

/// Ten rooms whose corners lie on every second grid; a wall stays standing in every later room. Each grid of rock
/// or floor draws its terrain.
VaultPlan rooms_of_room_vault(Pos centre, int height, int width) {
    const Pos corner = centre - Pos{height / 2, width / 2};
    for (int grid = 0; grid < height * width; ++grid) random_fill_wall_feature();
    VaultPlan plan(66, std::string(66, ' '));
    for (int i = 0; i < 10; ++i) {
        // Both columns are drawn before the rows, each in a statement of its own to fix the order.
        // With the centre at column 33 and a width of 30 the corner is at 18, so rolls of 1 and 4
        // give walls at columns 20 and 26.
        const int left = corner.x + 2 * roll_die(width / 2);
        const int right = corner.x + 2 * roll_die(width / 2);
        const int top = corner.y + 2 * roll_die(height / 2);
        const int bottom = corner.y + 2 * roll_die(height / 2);
        // A room without height or width is dropped only after its four draws, which have already
        // moved the generator on.
        if (left == right || top == bottom) continue;
        const Area room = {{std::min(top, bottom), std::min(left, right)},
                           {std::max(top, bottom), std::max(left, right)}};
        for (const Pos pos : room) {
            char& grid = plan_at(plan, pos);
            // The rim overwrites whatever was there, even the floor of an earlier room. Inside,
            // just a blank grid turns to floor and draws a terrain; an earlier wall or floor stays
            // and draws nothing.
            if (!widened(room, -1).contains(pos)) {
                grid = '#';
            } else if (grid == ' ') {
                grid = '.';
                random_floor_feature();
            }
        }
    }
    return plan;
}

/// Small walled cells with a floor in the middle, dropped onto the lake of rubble of a shallow level.
VaultPlan rooms_of_elemental_vault(Pos centre, int height, int width) {
    const Pos extent = {height / 2, width / 2};
    pour_vault_lake(centre, extent, LakeKind::rubble);
    VaultPlan plan(66, std::string(66, ' '));
    // An extent of {11, 15} gives 4 * 11 * 15 / 50 = 13 cells. Their middles keep at least two
    // grids inside the extent, so that the walls around them stay within it.
    for (int count = 4 * extent.y * extent.x / 50; count > 0; --count) {
        // The column is drawn before the row in separate statements. Putting both calls into the
        // braces of Pos would draw the row first, since a braced list is evaluated from left to
        // right.
        const int x = centre.x - extent.x + 2 + random_below(2 * extent.x - 4);
        const int y = centre.y - extent.y + 2 + random_below(2 * extent.y - 4);
        const Pos middle = {y, x};
        build_small_inner_room(middle);
        for (const Pos pos : Area::around(middle, 1)) plan_at(plan, pos) = pos == middle ? '.' : '#';
    }
    return plan;
}

TEST_F(BuildingTest, AGeneratedVaultDrawsTheColumnOfEachPlaceBeforeItsRow) {
    struct Case {
        VaultKind kind;
        VaultPlan (*rooms_of)(Pos centre, int height, int width);
    };
    const Pos centre = {33, 33};
    const int height = 22;
    const int width = 30;
    for (const Case& vault :
         {Case{VaultKind::rooms, rooms_of_room_vault}, Case{VaultKind::elemental, rooms_of_elemental_vault}}) {
        SCOPED_TRACE(static_cast<int>(vault.kind));
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(seed);
            VaultPlan plan;
            // The rock is laid outside the seeded block, both here and below, so whatever it draws
            // cannot shift the sequence. Both passes then start from the same seed and can be
            // compared grid by grid.
            fill_with_rock(66, 66);
            {
                const SimpleRandomMode seeded(seed);
                plan = vault.rooms_of(centre, height, width);
            }
            fill_with_rock(66, 66);
            {
                const SimpleRandomMode seeded(seed);
                build_vault_of_kind(vault.kind, centre, height, width);
            }
            int floors = 0;
            for (const Pos pos : floor_area()) {
                const char grid = plan_at(plan, pos);
                if (grid == ' ') continue;
                floors += grid == '.' ? 1 : 0;
                EXPECT_EQ(has_mark(pos, CellInfo::mark_floor), grid == '.') << pos.y << "," << pos.x;
            }
            // Guards against an empty plan, for which the loop above would compare nothing and
            // pass.
            EXPECT_GT(floors, 0);
        }
    }
}

TEST_F(BuildingTest, ARumourEngravedInARoomIsCutBetweenWholeCharactersToFitTheFloor) {
    TemporaryFolder folder;
    // One single-byte character first, so that the last double-byte one would straddle the limit.
    std::string rumour = "!";
    for (int i = 0; i < 200; ++i) rumour += "噂";
    folder.write("rumors_j.txt", "N:*\n" + rumour + "\n");
    const ScopedValue files(file_dir, folder.path());

    std::string_view engraved;
    // Whether a room gets an engraving is left to chance, so up to 50 are tried. The loop stops at
    // the first hit, before the floor is wiped again, because the view does not own its text.
    for (int room = 0; room < 50 && engraved.empty(); ++room) {
        fill_with_rock(66, 66);
        ASSERT_TRUE(build_simple_room());
        engraved = engravings.at(level_build.room_centres.back());
    }
    // The leading '!' makes every whole cut an odd number of bytes. With a limit of 80, '!' and 39
    // characters take 79 bytes and one more would need 81, so the text ends one byte short of the
    // limit.
    EXPECT_EQ(engraved, std::string_view(rumour).substr(0, Engravings::max_length - 1));

    // A file with a heading but no rumour must leave rooms without any engraving, not with an
    // empty one.
    folder.write("rumors_j.txt", "N:*\n");
    for (int room = 0; room < 10; ++room) {
        fill_with_rock(66, 66);
        ASSERT_TRUE(build_simple_room());
        EXPECT_FALSE(engravings.has(level_build.room_centres.back()));
    }
}

using WipedFloor = GameTest;

TEST_F(WipedFloor, CountsNoSpeciesAlive) {
    species_info[1].alive_count = 3;
    // The last species is set as well, so that a loop ending one entry too early is noticed.
    species_info[species_info.count() - 1].alive_count = 1;
    wipe_floor(player_creature);
    for (const Species& species : species_info) EXPECT_EQ(species.alive_count, 0);
}

TEST_F(WipedFloor, EmptiesACellThatHoldsAnyOneField) {
    struct Case {
        const char* field;
        void (*set)(grid_cell&);
    };
    const Case cases[] = {
        {"info", [](grid_cell& cell) { cell.info |= CellInfo::glowing; }},
        {"terrain", [](grid_cell& cell) { cell.f_idx = 1; }},
        {"object", [](grid_cell& cell) { cell.first_object = 1; }},
        {"monster", [](grid_cell& cell) { cell.monster_index = 1; }},
        {"special", [](grid_cell& cell) { cell.special = 1; }},
        {"mimic", [](grid_cell& cell) { cell.mimic = 1; }},
        {"cost", [](grid_cell& cell) { cell.cost = 1; }},
        {"dist", [](grid_cell& cell) { cell.dist = 1; }},
        {"when", [](grid_cell& cell) { cell.when = 1; }},
    };
    // Beyond any floor, in the last row, where an empty row before it is left as it is.
    const Pos far{max_floor_height - 1, max_floor_width - 1};
    for (const Case& row : cases) {
        // The first wipe removes what the case before left, so the cell holds a single field. If
        // the second wipe skips cells it takes for empty, it has to look at all nine fields; one
        // left out of that check would survive here and be named in the message.
        wipe_floor(player_creature);
        row.set(cell_at(far));
        wipe_floor(player_creature);
        const grid_cell& cell = cell_at(far);
        EXPECT_TRUE(cell.info.none() && cell.f_idx == 0 && cell.first_object == 0 && cell.monster_index == 0 &&
                    cell.special == 0 && cell.mimic == 0 && cell.cost == 0 && cell.dist == 0 && cell.when == 0)
            << row.field;
    }
}

} // namespace
