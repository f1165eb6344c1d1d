/*
 * Moves the player and monsters about small floors and checks where they land, what holds them
 * back and which global state changes. Two helpers repeat the random draws of the real searches: a
 * test seeds the generator, runs the helper, seeds it again alike, runs the search and compares
 * the outcome. The order and number of draws are thus part of what is tested, and a search that
 * draws once more or takes x before y can fail here though it still lands on a fitting grid.
 */
#include "effect/teleport/teleport.h"

#include <algorithm>
#include <cstdint>

#include "core/message.h"
#include "core/random.h"
#include "effect/teleport/level_teleport.h"
#include "effect/teleport/recall.h"
#include "magic/power/mutation.h"
#include "model/dungeon.h"
#include "model/dungeon_id.h"
#include "model/floor_change_mode.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/options.h"
#include "monster/monster_list.h"
#include "support/game_test.h"
#include "world/geometry.h"

namespace {

using Teleportation = GameTest;

/// The draws of a monster's search that finds nothing in `rounds` rounds of 500 misses, its ring widening after each.
void draw_fruitless_rounds(Pos from, int distance, int rounds) {
    int minimum = distance / 2;
    for (int round = 1; round <= rounds; ++round) {
        // The cap is applied at the head of each round, so the doubling below cannot overflow over
        // a hundred rounds. Until the cap bites, a distance of 10 gives the rings 5 to 10, 2 to 20
        // and 1 to 40.
        distance = std::min(distance, max_teleport_distance);
        for (int miss = 0; miss < 500; ++miss) {
            // A draw outside the ring is repeated without counting as a miss, yet it uses up
            // random numbers, so it has to be repeated here too.
            while (true) {
                const int y = from.y - distance + random_below(2 * distance + 1);
                const int x = from.x - distance + random_below(2 * distance + 1);
                const int away = grid_distance(from, {y, x});
                if (away >= minimum && away <= distance) break;
            }
        }
        minimum /= 2;
        distance *= 2;
    }
}

/// Where the player lands around a grid of rock whose neighbours on the floor are all open: the square around it
/// is drawn whole, and a draw on or past the border is drawn again.
Pos landing_beside_rock(Pos centre) {
    while (true) {
        const int y = centre.y - 1 + random_below(3);
        const int x = centre.x - 1 + random_below(3);
        // For a centre of {1, 1} the draws run from 0 to 2 each way. Row 0 and column 0 are
        // refused here and the centre below, which leaves {1, 2}, {2, 1} and {2, 2}.
        if (y <= 0 || x <= 0 || y >= floor_height - 1 || x >= floor_width - 1) continue;
        if (Pos{y, x} != centre) return {y, x};
    }
}

TEST_F(Teleportation, PlayerLandsOnTheFarHalfOfTheSafeGrids) {
    build_floor({"##############", "#@.######..#~#", "##############"});
    // The landing is random, so it is tried twenty times, each from the same start. The open grid
    // at x 2 is too near, and the one marked ~ at x 12 is never an accepted landing, though it
    // lies farthest away.
    for (int round = 0; round < 20; ++round) {
        player.set_pos({1, 1});
        ASSERT_TRUE(teleport_player_core(player, 300));
        EXPECT_TRUE(is_one_of(player.pos_x, 9, 10));
    }
}

TEST_F(Teleportation, AntiTeleportHoldsUnlessForced) {
    const Pos start = player.pos();
    player.no_teleport = true;
    teleport_player_by_distance(player, 10);
    EXPECT_EQ(player.pos(), start);
    EXPECT_TRUE(said("不思議な力がテレポートを防いだ！"));

    teleport_player_near_grid({1, 1}, Teleport::forced);
    EXPECT_EQ(player.pos(), (Pos{1, 1}));
}

TEST_F(Teleportation, SearchesEndWhenThereIsNowhereToGo) {
    build_floor({"####", "#@.#", "####"});
    // The room has two grids, one under the player and one under the monster, so neither has a
    // free grid to go to.
    creature_record& monster = add_monster({1, 2});
    EXPECT_FALSE(teleport_creature(monster, 1000));
    EXPECT_FALSE(teleport_player_core(player, 10));

    for (const int x : {1, 2}) cell_at({1, x}).info |= CellInfo::vault_grid;
    teleport_player_near_grid({0, 0});
    EXPECT_EQ(player.pos(), (Pos{1, 1}));
}

TEST_F(Teleportation, MonsterTakesItsGridEntryAlong) {
    creature_record& monster = add_monster({1, 1});
    // With 0 as the last argument the monster stays where it is; with 100 it goes. Afterwards the
    // grid's entry must agree with the monster's own position, and the old grid must be empty.
    teleport_creature_to(monster, {5, 11}, 0);
    EXPECT_EQ(monster.pos(), (Pos{1, 1}));
    teleport_creature_to(monster, {5, 11}, 100);
    EXPECT_TRUE(Area::around({5, 11}, 2).contains(monster.pos()));
    EXPECT_EQ(monster_at(monster.pos()), &monster);
    EXPECT_EQ(monster_at({1, 1}), nullptr);
}

TEST_F(Teleportation, ThePlayerMayFollowABlinkingMonsterByAGainedPower) {
    set_mutation(player, Trait::mut_teleport_at_will, true);
    creature_record& monster = add_monster({3, 8});
    monster.is_visible = true;
    monster.player_distance = 2;
    const std::int16_t monster_energy = monster.energy_to_act;
    const std::int16_t player_energy = player.energy_to_act;
    const Pos start = player.pos();

    // The answer to the offer to follow is queued before the blink. Following changes the player's
    // energy and leaves the monster's alone.
    type("y");
    monster_blinks_away_with_follow(monster);
    EXPECT_NE(monster.pos(), (Pos{3, 8}));
    EXPECT_NE(player.pos(), start);
    EXPECT_NE(player.energy_to_act, player_energy);
    EXPECT_EQ(monster.energy_to_act, monster_energy);
}

TEST_F(Teleportation, LevelTeleportGoesTheOnlyWayThatIsOpen) {
    const Dungeon& dungeon = d_info[dungeon_type];
    for (const auto& [level, way] :
         {std::pair{dungeon.min_depth, FloorChange::down}, {dungeon.max_depth, FloorChange::up}}) {
        current_level = level;
        // Cleared on each pass, so that the flags compared below come from this call alone.
        floor_change_mode = {};
        teleport_through_floor(player);
        EXPECT_EQ(floor_change_mode, FloorChange::keep | FloorChange::connect | FloorChange::random_arrival | way);
    }

    player.leaving_floor = false;
    // The level is still the dungeon's deepest from the loop above, where up is the only way. This
    // option bars that way, so the player stays.
    ironman_downward = true;
    teleport_through_floor(player);
    EXPECT_FALSE(player.leaving_floor);

    current_level = dungeon_type = 0;
    teleport_through_floor(player);
    EXPECT_EQ(dungeon_type, player.recall_target_dungeon);
    EXPECT_EQ(current_level, d_info[dungeon_type].min_depth);
}

TEST_F(Teleportation, RecallDepthCanOnlyBeLowered) {
    deepest_level[dungeon_id::labyrinth] = 20;
    // Asking for 99 leaves the depth at 20. Further down, the yes given on level 7 lowers it to 7,
    // and a second toggle calls the recall off.
    type("a99\r");
    EXPECT_TRUE(reset_recall_depth());
    EXPECT_EQ(deepest_level[dungeon_id::labyrinth], 20);

    current_level = 7;
    show_message();
    type("y");
    EXPECT_TRUE(toggle_recall(player, 15));
    EXPECT_EQ(deepest_level[dungeon_id::labyrinth], 7);
    EXPECT_EQ(player.recall_countdown, 15);
    EXPECT_TRUE(toggle_recall(player, 15));
    EXPECT_EQ(player.recall_countdown, 0);
}

TEST_F(Teleportation, AMonsterWithNowhereToGoGivesUpOnlyAfterAHundredAndFirstRound) {
    // The search gives up once its round number passes 100, so a hundred and first round is drawn in vain.
    build_floor({"####", "#@.#", "####"});
    creature_record& monster = add_monster({1, 2});
    std::uint32_t expected = 0;
    {
        const SimpleRandomMode seeded(12345);
        draw_fruitless_rounds(monster.pos(), 10, 101);
        // Read inside the braces, while the seeded mode is still in force. The search below starts
        // from the same seed, so equal states at the end mean it drew as the helper did.
        expected = rng_simple_state;
    }
    const SimpleRandomMode seeded(12345);
    EXPECT_FALSE(teleport_creature(monster, 10));
    EXPECT_EQ(rng_simple_state, expected);
}

TEST_F(Teleportation, BesideTheBorderTheSquareAroundTheGridIsDrawnWhole) {
    // Landing near a grid, the square around it is drawn whole and a draw that falls on the border is drawn again,
    // so the seeded landing beside the border follows those draws as it does away from it.
    const auto lands_as_drawn = [&](Pos centre, Pos start) {
        for (std::uint32_t n = 1; n <= 12; ++n) {
            // The product wraps around within 32 bits, and as the factor is odd the twelve seeds
            // all differ.
            const std::uint32_t seed = n * 2654435761U;
            Pos expected;
            {
                const SimpleRandomMode seeded(seed);
                expected = landing_beside_rock(centre);
            }
            player.set_pos(start);
            const SimpleRandomMode seeded(seed);
            teleport_player_near_grid(centre);
            EXPECT_EQ(player.pos(), expected) << "centre " << centre.y << "," << centre.x << " seed " << seed;
        }
    };
    // In both floors the centre is rock and the start lies outside the square around it, so the
    // player does not stand on a grid that could be drawn.
    build_floor({"#######", "#.....#", "#.....#", "#..#..#", "#.....#", "#....@#", "#######"});
    lands_as_drawn({3, 3}, {5, 5});
    build_floor({"#####", "##..#", "#...#", "#..@#", "#####"});
    lands_as_drawn({1, 1}, {3, 3});
}

} // namespace
