/*
 * Builds wilderness squares from the game's own map file and checks that they repeat, join up with
 * their neighbours and treat towns, entrances and the map's edge correctly. It also checks the
 * parser of that file and the overview map, on which one grid stands for one square. The fixture
 * starts a quick game and loads the map; visit() then sets wilderness_position before
 * generate_floor() builds the area there. The tests steer the game through global state such as
 * the turn counter, the winner flag and the monster list, and read the results from the cells.
 */
#include "core/directories.h"
#include "core/file.h"
#include "core/format.h"
#include "core/path.h"
#include "core/text.h"
#include "model/dungeon.h"
#include "model/fixed_features.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/player_turn.h"
#include "monster/monster_list.h"
#include "support/game_test.h"
#include "world/generate/generate_floor.h"
#include "world/grid_terrain.h"
#include "world/map/appearance.h"
#include "world/sight/view.h"
#include "world/wilderness/overview_map.h"
#include "world/wilderness/square_area.h"
#include "world/wilderness/wilderness_map.h"

namespace {

class WildernessTest : public LibraryTest {
protected:
    WildernessTest() {
        begin_quick_game();
        seed_wilderness_squares();
        read_wilderness_file();
    }

    // Returns the first match in the order of wilderness_area(). Tests describe the square they
    // need instead of naming a position, so they survive changes to the map file. With no match it
    // throws, which fails the test at once instead of letting it go on with a wrong square.
    static Pos find_square(const std::function<bool(const wilderness_square&)>& fits) {
        for (const Pos square : wilderness_area()) {
            if (fits(wilderness_at(square))) return square;
        }
        throw std::runtime_error("no square fits");
    }

    static void visit(Pos square) {
        wilderness_position = square;
        generate_floor();
    }

    // Compares what a grid appears to be, not its stored feature, since border grids carry their
    // neighbour's look in the mimic field. An area includes both of its ends, so {{1, 238}, {238,
    // 238}} is a single column.
    static std::vector<FeatureId> looks_of(Area area) {
        std::vector<FeatureId> looks;
        for (const Pos pos : area) looks.push_back(apparent_feature(cell_at(pos)));
        return looks;
    }

    /// Only the facts that the overview command asks about.
    static creature_record& add_bystander(int distance) {
        creature_record& monster = monster_list[monster_list_end];
        // The record takes the old end as its index and the end moves up by one, so a second call
        // fills the next slot.
        monster.list_index = monster_list_end++;
        monster.species = 1;
        monster.player_distance = distance;
        return monster;
    }

    // This is a reference to the global player, so changes made through it are seen by the
    // generator.
    creature_record& player = player_creature;
};

TEST_F(WildernessTest, ASquareIsTheSameOnEveryVisitAndShowsOnItsNeighboursBorders) {
    const Pos square = find_square([](const auto& square) { return square.entrance != 0 && square.town == 0; });
    visit(square);
    const auto whole = looks_of(floor_area());
    const auto east_side = looks_of({{1, 238}, {238, 238}});
    const auto corner = looks_of({{238, 238}, {238, 238}});

    visit(square + Pos{0, 1});
    // The eastern neighbour shows this square's column 238 as its own column 0. In the same way
    // the south-eastern neighbour shows {238, 238} at {0, 0}.
    EXPECT_EQ(looks_of({{1, 0}, {238, 0}}), east_side);
    visit(square + Pos{1, 1});
    EXPECT_EQ(looks_of({{0, 0}, {0, 0}}), corner);
    visit(square);
    // Coming back after two other squares must give the first floor again, grid for grid.
    EXPECT_TRUE(looks_of(floor_area()) == whole);
}

TEST_F(WildernessTest, EveryBuildOfASquareHasItsEntranceInOnePlace) {
    const Pos square = find_square([](const auto& square) { return square.town == 0 && shows_entrance(square); });
    // Collects each entrance on the whole grid and checks on the way that it leads to the dungeon
    // named by the square.
    const auto entrances = [&square] {
        std::vector<Pos> found;
        for (const Pos pos : whole_grid) {
            if (cell_at(pos).f_idx == terrain_entrance) found.push_back(pos);
        }
        for (const Pos pos : found) EXPECT_EQ(cell_at(pos).special, wilderness_at(square).entrance);
        return found;
    };
    // generate_area_at() is called directly here, without generate_floor(), so the test sets the
    // floor's size itself.
    floor_height = floor_width = max_floor_height;
    generate_area_at(square, AreaPart::whole);
    const std::vector<Pos> whole = entrances();
    ASSERT_EQ(whole.size(), 1U);
    for (const AreaPart part : {AreaPart::edges, AreaPart::corners}) {
        // Without this wipe the entrance from the previous build would still stand, and a build
        // that placed none would pass.
        for (const Pos pos : whole_grid) cell_at(pos) = {};
        generate_area_at(square, part);
        EXPECT_EQ(entrances(), whole) << index_of(part);
    }
}

TEST_F(WildernessTest, ANeighbouringTownNeitherShrinksTheFloorNorCountsAsVisited) {
    const Pos town = find_square([](const auto& square) { return square.town == 2; });
    // The surface position and the visited towns are cleared first, so that any change made by
    // visiting the neighbour would show.
    player.set_surface_pos({});
    player.visited_towns = 0;
    visit(town + Pos{0, 1});
    EXPECT_EQ(floor_area().last, whole_grid.last);
    EXPECT_EQ(player.surface_pos(), Pos{});
    EXPECT_TRUE(is_inner_grid(player.pos()));
    EXPECT_EQ(player.visited_towns, 0U);

    player.place_at_start_building = true;
    visit(town);
    EXPECT_EQ(floor_area().last, whole_grid.last);
    EXPECT_TRUE(grid_has(player.pos(), Terrain::bldg));
    // Town 2 is recorded in bit 1, counting bits from 0, and no other bit may be set.
    EXPECT_EQ(player.visited_towns, 0b10U);
}

TEST_F(WildernessTest, BeyondTheMapLiesTheEdgeOfTheWorld) {
    visit(wilderness_area().last);
    // The last grid of the last square borders on a square that is off the map, and it must look
    // like permanent wall.
    EXPECT_EQ(cell_at(whole_grid.last).mimic, terrain_permanent);
    EXPECT_TRUE(is_inner_grid(player.pos()));
}

TEST_F(WildernessTest, AWinnersEntranceIsHiddenUntilTheGameIsWonAndThenShinesAtNight) {
    const Pos square = find_square([](const auto& square) { return d_info[square.entrance].has(DungeonFlag::winner); });
    // This is the first turn of the night. By day the glow checked below would not stand out from
    // its surroundings.
    turn_counter = turns_of_daylight;
    player.place_at_entrance = true;
    visit(square);
    EXPECT_FALSE(grid_has(player.pos(), Terrain::entrance));

    winner_flag = 1;
    visit(square);
    EXPECT_EQ(cell_at(player.pos()).special, wilderness_at(square).entrance);
    EXPECT_TRUE(cell_at(player.pos()).info.has(CellInfo::glowing));
    // Three columns away it is dark, so the glow belongs to the entrance and not to the whole
    // area.
    EXPECT_FALSE(cell_at(player.pos() + Pos{0, 3}).info.has(CellInfo::glowing));
}

TEST_F(WildernessTest, BadLinesAreRefusedAndOddOnesDoNoHarm) {
    // The lines run in order and share one cursor. The two accepted F lines define x with town 255
    // and the byte \xfe with road 1. The first D line lays them on the last row, and the second D
    // line arrives when that row is already filled.
    const std::pair<std::string_view, ParseError> cases[] = {
        {"W:F:x", ParseError::too_few_fields},    {"W:F:x:13", ParseError::out_of_range},
        {"W:P:5", ParseError::too_few_fields},    {"W:P:0:5", ParseError::out_of_range},
        {"W:P:5:172", ParseError::out_of_range},  {"W:Z:1", ParseError::unknown_directive},
        {"W:", ParseError::unknown_directive},    {"W:E:anything", ParseError::none},
        {"W:F:x:1:0:255:0:名", ParseError::none}, {"W:F:\xfe:2:0:0:1", ParseError::none},
        {"W:D:x\xfe", ParseError::none},          {"W:D:x", ParseError::none},
    };
    // Set to zero so that the last check can show that the refused P lines did not move the
    // player.
    wilderness_position = {};
    Pos cursor = {wilderness_height - 1, 0};
    for (const auto& [line, error] : cases)
        EXPECT_EQ(parse_wilderness_line(line, cursor, 0, wilderness_width), error) << line;
    EXPECT_EQ(wilderness_at({wilderness_height - 1, 0}).town, 255);
    // A letter above 127 must work as an index like any other, or this square would not get its
    // road.
    EXPECT_EQ(wilderness_at({wilderness_height - 1, 1}).road, 1);
    EXPECT_EQ(wilderness_position, Pos{});
}

TEST_F(WildernessTest, TheOverviewMapIsRefusedNearAWakingEnemyAndAsksAboutPets) {
    creature_record& enemy = add_bystander(max_sight);
    command_energy = normal_action_energy;
    EXPECT_FALSE(toggle_overview_map(player));
    // A refused command costs no energy, although a full action was charged beforehand.
    EXPECT_EQ(command_energy, 0);

    enemy.timed_paralyzed = 1;
    add_bystander(1).relation_flags = Relation::pet;
    // These keys serve both calls below: n turns down the first question about the pet and y
    // agrees to the second.
    screen.add_keys(" ny");
    EXPECT_FALSE(toggle_overview_map(player));
    EXPECT_TRUE(toggle_overview_map(player));
    // Entering the map makes the neighbouring squares known, the diagonal ones too.
    EXPECT_TRUE(wilderness_at(wilderness_position + Pos{1, 1}).known);

    generate_floor();
    EXPECT_EQ(cell_at(player.pos()).f_idx, terrain_town);
    const Pos next_square = player.pos() + Pos{0, 1};
    player.set_pos(next_square);
    player.leaving_floor = false;
    EXPECT_TRUE(toggle_overview_map(player));
    EXPECT_FALSE(overview_map_mode);
    // The player's grid on the overview map is a wilderness square, so leaving it one step to the
    // east moves the wilderness position there.
    EXPECT_EQ(wilderness_position, next_square);
}

TEST_F(WildernessTest, TheGuideSaysWhatTheOverviewMapShows) {
    // A newcomer's first sight of the overview map is a field of unknown squares with a few towns in it.
    screen.add_keys(" ");
    ASSERT_TRUE(toggle_overview_map(player));
    generate_floor();
    EXPECT_EQ(cell_at(player.pos()).f_idx, terrain_town);

    // A square's position is also its grid on the overview map, so it can be passed to
    // grid_appearance() as it is.
    const Pos unknown = find_square([](const wilderness_square& square) { return !square.known; });
    const Look unknown_look = grid_appearance(player, unknown).shown;
    EXPECT_EQ(unknown_look.colour, Colour::light_dark);
    std::optional<Pos> town;
    for (const Pos square : wilderness_area()) {
        // The player's own grid is left out, because the player stands on top of that town's
        // symbol.
        if (square != player.pos() && wilderness_at(square).known && cell_at(square).f_idx == terrain_town) {
            town = square;
        }
    }
    ASSERT_TRUE(town.has_value());
    const Look town_look = grid_appearance(player, *town).shown;

    std::string guide;
    // The lines are joined without breaks, so a phrase that wraps in the help file is still found.
    // The symbols come from the game's display: changing one means changing the guide as well.
    File file = open_file_by_name(build_file_path(help_dir, "jworld.txt"), "r");
    while (const auto line = read_text_line(file)) guide += *line;
    EXPECT_TRUE(contains_text(guide, format_text("灰色の %c はまだ見ていない土地", unknown_look.symbol)));
    EXPECT_TRUE(contains_text(guide, format_text("%c は町で、出てきた町は @ の下", town_look.symbol)));
}

} // namespace
