/*
 * Checks which grids the player sees, which ones the player and monsters light or darken, and what
 * the map remembers. A test draws a floor, changes the player, monsters or options, and calls
 * look_around(), which brings the flags on the cells up to date. The results are read back as a
 * count of flagged cells or as a picture with '*' for each flagged one. When the player moves on
 * the same floor, forget_view_and_light() comes before the next look_around().
 */
#include "drawn_floor.h"
#include "model/game_time.h"
#include "model/options.h"
#include "monster/turn/turns.h"
#include "world/current_dungeon.h"
#include "world/sight/mapping.h"
#include "world/sight/seeing.h"

using Sight = DrawnFloor;

TEST_F(Sight, TheViewIsAnOctagonAndLeavesNoScratchMarks) {
    draw_hall(61, 61);
    look_around();
    // This is the number of grids whose longer offset plus half the shorter, rounded down, is at
    // most 20.
    EXPECT_EQ(count_of(CellInfo::in_view), 1149);

    current_level = 0;
    view_reduce_view = true;
    look_around();
    // The hall's middle is {30, 30}, so on level 0 with this option sight ends ten columns away.
    EXPECT_TRUE(cell_at({30, 40}).info.has(CellInfo::in_view));
    EXPECT_FALSE(cell_at({30, 41}).info.has(CellInfo::in_view));
    for (const CellInfo bit : {CellInfo::temp_mark, CellInfo::scan_mark, CellInfo::needs_redraw}) {
        EXPECT_EQ(count_of(bit), 0);
    }
}

TEST_F(Sight, WallsCastShadows) {
    draw({"XXXXXXXXX", "X.....#.X", "X@.#..#.X", "X.....#.X", "XXXXXXXXX"});
    look_around();
    const Rows view = picture_of(CellInfo::in_view);
    // The wall in column 3 is itself in view, while the two grids behind it are not.
    EXPECT_EQ(view[2].substr(0, 6), "****  ");
    EXPECT_EQ(view[1].substr(0, 5), "*****");
    // The floor is the same above and below the player's row, so the view must be too.
    EXPECT_EQ(view[1], view[3]);
    EXPECT_EQ(view[1][7], ' ');
}

TEST_F(Sight, ThePlayersLightGrowsWithItsRadius) {
    draw_hall(61, 61);
    // Radius 2 is a 5 by 5 square without its corners, 21 grids. Radius 30 lights no more than 14
    // does, and the closing radius 1 shows that the wider light was taken away again.
    for (const auto& [radius, grids] : {std::pair{0, 0}, {1, 9}, {2, 21}, {3, 37}, {14, 581}, {30, 581}, {1, 9}}) {
        player.light_radius = radius;
        look_around();
        EXPECT_EQ(count_of(CellInfo::player_lit), grids) << radius;
    }
    player.timed_blind = 1;
    EXPECT_FALSE(player_sees_grid(player, player.pos()));
}

TEST_F(Sight, ARoomsWallIsSeenOnlyFromItsLitSide) {
    const Pos wall = {1, 3};
    view_perma_grids = view_torch_grids = false;
    draw({"XXXXXXX", "X@.#,,X", "XXXXXXX"});
    cell_at(wall).info |= CellInfo::glowing;
    look_around();
    // The wall glows and is in line with the player, but the floor on this side is dark, so the
    // glow must not give it away.
    EXPECT_FALSE(player_sees_grid(player, wall));
    EXPECT_EQ(count_of(CellInfo::remembered), 0);

    player.set_pos({1, 5});
    forget_view_and_light();
    look_around();
    EXPECT_TRUE(player_sees_grid(player, wall));
    // The lit floor grids are seen from here as well, yet with both options off only the wall
    // stays on the map.
    EXPECT_EQ(picture_of(CellInfo::remembered)[1], "   *   ");
}

TEST_F(Sight, ACorridorSeenOnlyByThePlayersLightKeepsItsFloorOnlyWithTheTorchOption) {
    // Walls are kept on the map wherever they were seen; a dark floor only when the option asks for it.
    for (const bool keep_lit_floors : {false, true}) {
        view_perma_grids = true;
        view_torch_grids = keep_lit_floors;
        draw({"XXXXXXXX", "X@.....X", "XXXXXXXX"});
        player.light_radius = 1;
        look_around();
        for (int column = 2; column <= 6; ++column) {
            player.set_pos({1, column});
            forget_view_and_light();
            look_around();
        }
        const Rows remembered = picture_of(CellInfo::remembered);
        // The walk ends in column 6, where radius 1 reaches back to column 5. Columns 1 to 4 are
        // therefore out of the light, and what they show comes from memory.
        EXPECT_EQ(remembered[0].substr(1, 4), "****") << keep_lit_floors;
        EXPECT_EQ(remembered[1].substr(1, 4), keep_lit_floors ? "****" : "    ");
    }
}

TEST_F(Sight, MonstersShineByTheirTraitsTheHourAndTheirSleep) {
    const struct {
        std::initializer_list<Trait> traits;
        bool asleep;
        int level;
        int turn;
        // Both numbers count grids: 9 for radius 1, 21 for radius 2 and 37 for radius 3. Light
        // traits add up, so 1 and 2 together reach 3, and an equal darkness trait cancels light to
        // 0.
        int lit;
        int dark;
    } cases[] = {
        {{Trait::light_1_awake}, false, 5, 1, 9, 0},
        {{Trait::light_1_awake, Trait::light_2_awake}, false, 5, 1, 37, 0},
        {{Trait::light_1_awake, Trait::darkness_1_awake}, false, 5, 1, 0, 0},
        {{Trait::light_1_awake}, true, 5, 1, 0, 0},
        {{Trait::light_1_always}, true, 5, 1, 9, 0},
        {{Trait::light_1_awake}, false, 0, 1, 0, 0},
        {{Trait::light_1_awake}, false, 0, turns_of_daylight, 9, 0},
        {{Trait::darkness_2_awake}, false, 0, 1, 0, 21},
        {{Trait::darkness_2_awake}, false, 0, turns_of_daylight, 0, 0},
    };
    for (const auto& row : cases) {
        draw_hall(21, 21);
        creature_record& monster = add_monster({10, 15}, row.traits);
        monster.timed_paralyzed = row.asleep;
        current_level = row.level;
        // On level 0 the hour decides: turn 1 is day, when monster light does not show, and
        // turns_of_daylight is night, when monster darkness does not.
        turn_counter = row.turn;
        look_around();
        // The row's index is printed on failure, as the counts alone do not tell the cases apart.
        EXPECT_EQ(count_of(CellInfo::monster_lit), row.lit) << &row - cases;
        EXPECT_EQ(count_of(CellInfo::monster_dark), row.dark) << &row - cases;
        monster = {};
    }
}

TEST_F(Sight, LightWinsOverDarknessUntilTimeStops) {
    draw_hall(21, 21);
    add_monster({10, 14}, {Trait::darkness_1_always});
    add_monster({10, 15}, {Trait::light_1_always});
    look_around();
    EXPECT_EQ(count_of(CellInfo::monster_lit), 9);
    // The darkness covers columns 13 to 15 and the light 14 to 16. Where they overlap light wins,
    // which leaves the three grids of column 13.
    EXPECT_EQ(count_of(CellInfo::monster_dark), 3);

    time_stopper_index = 1;
    look_around();
    EXPECT_EQ(count_of(CellInfo::monster_lit) + count_of(CellInfo::monster_dark) + count_of(CellInfo::temp_mark), 0);
}

TEST_F(Sight, MonsterLightStaysOnAFloorWithAGlassEdge) {
    draw({"=====", "=..@=", "====="});
    add_monster({1, 1}, {Trait::light_1_always, Trait::light_2_always});
    look_around();
    // All 3 by 5 grids are lit, the glass border included.
    EXPECT_EQ(count_of(CellInfo::monster_lit), 15);
}

TEST_F(Sight, AMonsterBehindAWallDoesNotLightItsNearFace) {
    draw({"XXXXXXX", "X@.#..X", "XXXXXXX"});
    add_monster({1, 4}, {Trait::light_1_always});
    look_around();
    // The monster's radius of 1 takes in the wall at column 3, but the player faces its other
    // side.
    EXPECT_EQ(count_of(CellInfo::monster_lit), 0);
}

TEST_F(Sight, MappingShowsTheWallsAroundOpenGrids) {
    draw({"XXXXXXXXX", "X@.###.>X", "XXXXXXXXX"});
    map_surroundings(player, 3);
    // Column 3 borders open floor and is mapped. Column 4 is within range too, but has wall on
    // both sides and stays unknown, and plain floor is not marked.
    EXPECT_EQ(picture_of(CellInfo::remembered)[1], "*  *     ");

    light_whole_level(player, true);
    // With true the level is mapped but not lit; with false, below, it is lit. Column 4 is left
    // out both times.
    EXPECT_EQ(picture_of(CellInfo::remembered)[1], "*  * * **");
    EXPECT_EQ(count_of(CellInfo::glowing), 0);
    light_whole_level(player, false);
    EXPECT_EQ(picture_of(CellInfo::glowing)[1], "**** ****");

    forget_whole_level(player);
    EXPECT_EQ(count_of(CellInfo::remembered), 0);
    // Seven is the number of grids inside the border, columns 1 to 7.
    EXPECT_EQ(count_of(CellInfo::unsafe), 7);
}
