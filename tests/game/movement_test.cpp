/*
 * Drives the player over small drawn maps and checks walking, running, travelling, traps,
 * searching, picking up, stairs and resting. A test draws a floor, places the player or a monster,
 * queues keys with type where a prompt is expected, and calls the command. The walk, run and
 * travel helpers set the direction or the cursor keys, carry the command through and settle the
 * game afterwards, so that the checks see finished state. Results are read from shared globals
 * such as command_energy, the messages, the player's position and the flags for leaving the floor.
 * Directions are keypad digits: 6 is east, 2 south, 4 west, 8 north.
 */
#include "game/move/movement.h"

#include <algorithm>
#include <array>

#include "core/command_state.h"
#include "core/directories.h"
#include "core/encoding.h"
#include "core/file.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/path.h"
#include "core/text.h"
#include "creature/personality_table.h"
#include "game/move/floor_trap.h"
#include "game/move/run.h"
#include "game/move/search.h"
#include "game/move/stairs.h"
#include "game/move/travel.h"
#include "game/move/walk.h"
#include "model/dungeon.h"
#include "model/dungeon_id.h"
#include "model/fixed_features.h"
#include "model/floor_change_mode.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "model/terrain.h"
#include "model/wilderness.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "support/game_test.h"
#include "world/grid_terrain.h"

namespace {

class MovementTest : public GameTest {
protected:
    // Sets the energy to 0 first, so that the value read afterwards belongs to this step alone; a
    // walk that costs nothing leaves it at 0.
    void walk(int direction, bool pickup = false) {
        command_energy = 0;
        command_direction = direction;
        walk_command(pickup);
        settle();
    }

    // Starts a run and then plays its steps one after another until the run ends itself by setting
    // running_state to 0. It returns where the player stopped. A run that never ended would hang
    // the test here.
    Pos run(int direction) {
        command_direction = direction;
        run_command();
        // settle comes after the command and after each step, before running_state is tested
        // again, because the decision to stop may fall in either place.
        for (settle(); running_state != 0; settle()) advance_run(0);
        return player.pos();
    }

    /// `cursor_keys` lead the cursor to the destination.
    Pos travel(std::string cursor_keys) {
        // Each digit moves the cursor one grid from the player, and the space confirms the spot:
        // "6666" from {1, 1} chooses {1, 5}. If the destination is refused, travel_active stays 0,
        // the loop below does not run and the player's own position is returned.
        type(cursor_keys + " ");
        travel_command();
        for (; travel_active != 0; settle()) advance_travel();
        return player.pos();
    }

    // Marks the whole floor as known to the player, for tests where running or travelling should
    // work from a known map.
    static void remember_floor() {
        for (const Pos pos : floor_area()) cell_at(pos).info |= CellInfo::remembered;
    }
};

TEST_F(MovementTest, OnlyAnUnknownWallCostsATurn) {
    empty_inventory();
    build_floor({"#####", "#@ ##", "#####"});
    // Forgets the whole map, so that the wall to the south is unknown at the first bump. That bump
    // costs 100 energy and teaches the player the wall; the second, into the same wall, is free
    // and has a firmer message.
    for (const Pos pos : floor_area()) cell_at(pos).info.clear();

    walk(2);
    EXPECT_TRUE(said("が行く手をはばんでいるようだ。"));
    EXPECT_EQ(command_energy, 100);
    walk(2);
    EXPECT_TRUE(said("が行く手をはばんでいる。"));
    EXPECT_EQ(command_energy, 0);
    EXPECT_EQ(player.pos(), (Pos{1, 1}));
}

TEST_F(MovementTest, DoorsOpenAndTreesSlow) {
    build_floor({"#####", "#@+T#", "#####"});
    // The first step only opens the door at column 2 and leaves the player in place, though it
    // costs a full 100. The second enters the doorway and the third reaches the trees at column 3,
    // at twice the usual energy.
    walk(6);
    EXPECT_EQ(player.pos(), (Pos{1, 1}));
    EXPECT_EQ(command_energy, 100);
    walk(6);
    walk(6);
    EXPECT_EQ(player.pos(), (Pos{1, 3}));
    EXPECT_EQ(command_energy, 200);
}

TEST_F(MovementTest, ForestOnTheOverviewMapStillTakesTime) {
    build_floor({"#####", "#@.T#", "#####"});
    overview_map_mode = true;
    player.skill_stealth = 30;
    // The first step goes onto plain ground for 24000. Doubling that for the trees, as on a normal
    // floor, would give 48000, which a signed 16-bit number cannot hold, so the cost has to stop
    // at 32767 and not wrap round to a negative value.
    for (const int energy : {24000, 32767}) {
        command_direction = 6;
        walk_command(false);
        EXPECT_EQ(command_energy, energy);
    }
}

TEST_F(MovementTest, PushesPastAPet) {
    const Pos start = player.pos();
    const creature_record& pet = add_monster(step_from(start, 6), 0, Placement::pet);
    settle();
    walk(6);
    EXPECT_TRUE(said("を押し退けた。"));
    EXPECT_EQ(pet.pos(), start);
    // The swap has to update the map as well as the two positions: the old grid must name the pet,
    // and the player's new grid must name no monster.
    EXPECT_EQ(cell_at(start).monster_index, pet.list_index);
    EXPECT_EQ(cell_at(player.pos()).monster_index, 0);
}

TEST_F(MovementTest, AMountWithAFieryBodyWillNotWade) {
    // Picks by traits and not by number, so the test survives changes to the species list. The
    // excluded traits are ones that would change how the mount deals with water or whether it
    // moves at all.
    const int fiery = find_species([](const Species& species) {
        return species.has(Trait::burns_on_touch) &&
               std::ranges::none_of(std::array{Trait::stationary, Trait::water_bound, Trait::swims, Trait::flies},
                                    [&species](Trait trait) { return species.has(trait); });
    });
    // Species 0 is the control: it must enter the water at column 3, while the fiery mount must
    // stay at column 2 with a message.
    for (const int species : {0, fiery}) {
        build_floor({"######", "#@.w #", "######"}, {{'w', "SHALLOW_WATER"}});
        const creature_record& mount = add_monster(step_from(player.pos(), 6), species, Placement::pet);
        const Pos start = mount.pos();
        // Rider and mount share one grid, so the player is moved onto the mount's grid before
        // mount_index ties the two together.
        player.set_pos(start);
        player.mount_index = mount.list_index;
        settle();
        walk(6);
        EXPECT_EQ(player.pos() == start, species == fiery);
        EXPECT_EQ(said("の上に行けない。"), species == fiery);
        // Dismounts before the next round draws a new floor and adds another mount, so that the
        // index does not point at the last one.
        player.mount_index = 0;
    }
}

TEST_F(MovementTest, PatternMustBeWalkedInOrder) {
    build_floor({"#########", "#@s1234e#", "#########"}, {{'s', "PATTERN_START"},
                                                          {'1', "PATTERN_1"},
                                                          {'2', "PATTERN_2"},
                                                          {'3', "PATTERN_3"},
                                                          {'4', "PATTERN_4"},
                                                          {'e', "PATTERN_END"}});
    // Columns: 1 is plain floor, 2 the start, 3 to 6 the four stages, 7 the end. Going 6 to 3 is
    // allowed because stage 4 leads back to stage 1, and 3 to 3 because staying put is no step out
    // of order. Skipping a stage (3 to 5), entering past the start (1 to 3) and leaving from the
    // middle (4 to 1) are refused.
    const struct {
        int from, to;
        bool allowed;
    } steps[] = {{2, 3, true},  {3, 4, true},  {6, 3, true},  {3, 3, true},  {6, 7, true},
                 {3, 5, false}, {1, 3, false}, {1, 7, false}, {4, 1, false}, {7, 1, false}};
    for (const auto& step : steps) {
        EXPECT_EQ(is_pattern_step_allowed(player, {1, step.from}, {1, step.to}), step.allowed)
            << step.from << " to " << step.to;
    }
    show_message();
    // "n" declines the question asked before stepping onto the start; the player stays put and
    // loses no time.
    type("n");
    walk(6);
    EXPECT_EQ(player.pos(), (Pos{1, 1}));
    EXPECT_EQ(command_energy, 0);
}

TEST_F(MovementTest, EdgeOfALocalMapLeadsToTheNextSquare) {
    build_floor({"####", "#@.#", "####"});
    // Level 0 is the surface, where the edge of the map borders on another wilderness square. The
    // square to the north is made chaos so that the walk asks for confirmation first.
    current_level = 0;
    wilderness_position = {5, 5};
    wilderness_at({4, 5}).terrain = WildernessTerrain::chaos;
    cell_at({0, 1}).mimic = terrain_grass;
    ambush_pending = true;

    type("n");
    walk(8);
    EXPECT_FALSE(player.leaving_floor);
    EXPECT_EQ(command_energy, 0);

    type("y");
    walk(8);
    EXPECT_TRUE(player.leaving_floor);
    EXPECT_FALSE(ambush_pending);
    EXPECT_EQ(wilderness_position, (Pos{4, 5}));
    // Leaving by the north edge brings the player in at the south of the next map: the last row
    // inside its border, in the same column.
    EXPECT_EQ(player.surface_pos(), (Pos{floor_height - 2, 1}));
}

TEST_F(MovementTest, HiddenTrapDoorDropsAWalkerButNotOneWhoStandsStill) {
    build_floor({"####", "#@^#", "####"}, {{'^', "TRAP_TRAPDOOR"}});
    // The trap is disguised as plain floor, and perception is 0, so the player has no way to
    // notice it before stepping on it.
    cell_at({1, 2}).mimic = terrain_floor;
    player.hp = player.max_hp = 500;
    player.skill_perception = 0;

    player.set_pos({1, 2});
    // Standing still is tried first, because the fall below sets leaving_floor and would spoil
    // this check.
    stay_still_command(false);
    EXPECT_FALSE(player.leaving_floor);

    player.set_pos({1, 1});
    walk(6);
    EXPECT_TRUE(said("トラップだ！"));
    EXPECT_TRUE(player.leaving_floor);
    EXPECT_LT(player.hp, 500);
    EXPECT_EQ(floor_change_mode.word(),
              (FloorChange::down | FloorChange::random_arrival | FloorChange::connect | FloorChange::keep).word());
}

// Each trap is sprung twice, without and with its protection, and trap_is_harmless must agree with
// what really happens. The effect is read through a pointer to the timer that the trap sets; the
// spiked pit has no timer, so its nullptr means that lost hit points are the sign.
TEST_F(MovementTest, TrapsHinderOnlyThoseWhoAreNotProofAgainstThem) {
    using Self = creature_record;
    const struct {
        std::string_view trap;
        void (*protect)(Self& victim);
        std::int16_t Self::*hindrance;
    } cases[] = {
        {"TRAP_BLIND", [](Self& victim) { victim.resists_blindness = true; }, &Self::timed_blind},
        {"TRAP_CONFUSE", [](Self& victim) { victim.resists_confusion = true; }, &Self::timed_confused},
        {"TRAP_POISON", [](Self& victim) { victim.resist_counts[Resist::poison] = 1; }, &Self::timed_poisoned},
        {"TRAP_SLEEP", [](Self& victim) { victim.free_action = true; }, &Self::timed_paralyzed},
        {"TRAP_SPIKED_PIT", [](Self& victim) { victim.can_fly = true; }, nullptr},
    };
    for (const auto& [trap, protect, hindrance] : cases) {
        for (const bool proof : {false, true}) {
            // '@' is drawn as the trap itself, so the player already stands on it and no step is
            // needed.
            build_floor({"###", "#@#", "###"}, {{'@', trap}});
            player.hp = player.max_hp = 500;
            if (proof) protect(player);
            const FeatureId feature = cell_at(player.pos()).f_idx;
            EXPECT_EQ(trap_is_harmless(feature, player), proof) << trap;

            trigger_trap(player, false);
            const bool hindered = hindrance != nullptr ? player.*hindrance != 0 : player.hp < player.max_hp;
            EXPECT_EQ(hindered, !proof) << trap;
            // Resets the player, so that a resistance or timer from this round does not reach the
            // next.
            become({});
        }
    }
}

TEST_F(MovementTest, SearchingFindsTrappedChestsButNotDisarmedOnes) {
    // The sign of pval tells the chests apart: 1 is trapped, -1 is a trap already disarmed.
    const auto add_chest = [&](int direction, int pval) {
        object_record chest = make_plain_object(Tval::chest, sval::chest::small_wooden);
        chest.pval = static_cast<std::int16_t>(pval);
        return add_object_to_grid(chest, step_from(player.pos(), direction));
    };
    const int trapped = add_chest(4, 1);
    const int disarmed = add_chest(6, -1);
    player.skill_perception = 100;
    command_repeat_count = 5;
    search_command();

    EXPECT_TRUE(object_list[trapped].ident.has(Ident::known));
    EXPECT_FALSE(object_list[disarmed].ident.has(Ident::known));
    // Finding something cancels the remaining repeats: the count of 5 falls to 0.
    EXPECT_EQ(command_repeat_count, 0);
}

TEST_F(MovementTest, NamesObjectsUnderfootAndPicksThemUpOnRequest) {
    empty_inventory();
    const Pos pos = step_from(player.pos(), 6);
    object_record gold;
    make_gold_object(gold, 50);
    add_object_to_grid(gold, pos);
    add_object_to_grid(make_plain_object(Tval::spike, sval::spike::iron).with_number(2), pos);
    // The purse is noted before the step, since gold is gathered by walking over it even without
    // the pickup flag, while the spikes are only named and left lying.
    const int purse = player.gold;

    walk(6);
    EXPECT_TRUE(said("がある。"));
    EXPECT_EQ(player.gold, purse + gold.pval);
    EXPECT_EQ(objects_at(pos).size(), 1);

    const int slot = give(Tval::spike, sval::spike::iron);
    stay_still_command(true);
    EXPECT_TRUE(said("拾って、"));
    // One spike in the pack and two from the floor merge into a single pile of 3.
    EXPECT_EQ(player.inventory[slot].number, 3);
    EXPECT_TRUE(objects_at(pos).empty());
}

TEST_F(MovementTest, RunFollowsBendsAndStopsAtAJunction) {
    // With or without corner cutting, the run follows the bends at {1, 4} and {4, 4} and stops at
    // {4, 7}, one grid short of the junction at {4, 8}, where ways lead north and south. The floor
    // is redrawn each round to put the player back at the start.
    for (const bool cut_corners : {false, true}) {
        find_cut = cut_corners;
        build_floor({
            "##########",
            "#@...#####",
            "####.###.#",
            "####.###.#",
            "####.....#",
            "########.#",
            "########.#",
            "##########",
        });
        remember_floor();
        EXPECT_EQ(run(6), (Pos{4, 7}));
    }
}

TEST_F(MovementTest, RunAlongAWallStopsAtAnOpening) {
    build_floor({"##########", "#........#", "#@.......#", "#####.####", "##########"});
    remember_floor();
    // The gap in the south wall is at column 5; the run halts at column 4, one grid before it.
    EXPECT_EQ(run(6), (Pos{2, 4}));

    // South of {2, 4} is solid wall, so the run is refused and the player stays.
    EXPECT_EQ(run(2), (Pos{2, 4}));
    EXPECT_TRUE(said("その方向には走れません。"));
}

TEST_F(MovementTest, TravelGoesAroundWallsAndThroughDoors) {
    build_floor({"#########", "#@.#..#.#", "#..+..#.#", "#########"});
    remember_floor();
    // A wall blocks row 1 at column 3, so the route dips into row 2 and passes through the door
    // there.
    EXPECT_EQ(travel("6666"), (Pos{1, 5}));
    // One grid east is the wall at column 6, which cannot be a destination at all. Two grids east
    // is floor, but in a closed-off strip, so there the search for a route fails instead, with a
    // different message.
    EXPECT_EQ(travel("6"), (Pos{1, 5}));
    EXPECT_TRUE(said("そこには行くことができません！"));
    EXPECT_EQ(travel("66"), (Pos{1, 5}));
    EXPECT_TRUE(said("道筋が見つかりません！"));
}

TEST_F(MovementTest, TravelEndsAtAShopOnTheWay) {
    build_floor({"#######", "#@....#", "#######"});
    cell_at({1, 3}).f_idx = terrain_black_market;
    // The destination is column 5, but the shop at column 3 lies on the only way. Travel ends
    // there, and the key for entering the store is left queued as the next command.
    EXPECT_EQ(travel("6666"), (Pos{1, 3}));
    EXPECT_EQ(queued_command_key, key::enter_store);
}

TEST_F(MovementTest, StairsLeadOutOfTheDungeonAndBackIn) {
    build_floor({"####", "#<>#", "####"});
    player.set_pos({1, 1});
    go_down_stairs_command();
    EXPECT_EQ(command_energy, 0);
    go_up_stairs_command();
    EXPECT_TRUE(said("地上に戻った。"));
    EXPECT_EQ(floor_change_mode, FloorChange::up | FloorChange::keep);

    // Clears what the first half left behind, since both flags are checked again below.
    floor_change_mode.clear();
    player.leaving_floor = false;
    player.set_pos({1, 2});
    // On the surface, with the labyrinth's deepest level at 0, the player counts as never having
    // been inside, so the stairs ask before leading in: "n" stays out and "y" enters.
    current_level = dungeon_type = deepest_level[dungeon_id::labyrinth] = 0;
    show_message();
    type(" n");
    go_down_stairs_command();
    EXPECT_FALSE(player.leaving_floor);
    type(" y");
    go_down_stairs_command();
    EXPECT_TRUE(player.leaving_floor);
    EXPECT_EQ(dungeon_type, dungeon_id::labyrinth);
    EXPECT_EQ(floor_change_mode, FloorChange::down | FloorChange::keep | FloorChange::first_floor);
}

TEST_F(MovementTest, TheCombatPersonalitysCryOnAPlainStairIsQuotedInItsDescription) {
    // This personality greets every stair with a cry that reads as if the stair were wrong; the description a
    // newcomer reads when choosing it quotes the cry, so that it is not taken for a warning.
    const std::string cry = "なんだこの階段は！";
    build_floor({"####", "#.>#", "####"});
    player.set_pos({1, 2});
    player.personality = Personality::combat;
    go_down_stairs_command();
    EXPECT_TRUE(said(cry));
    EXPECT_TRUE(contains_text(personality_table[Personality::combat].text, cry));
}

TEST_F(MovementTest, TheBeginnersGuideNamesTheLongStaircases) {
    // A long staircase is drawn with the same symbol as a plain one and takes the player two floors at once:
    // a newcomer needs the guide to say so, with the name that looking at it shows.
    std::string guide;
    File file = open_file_by_name(build_file_path(help_dir, "jstart.txt"), "r");
    while (const auto line = read_text_line(file)) guide += *line;
    int long_staircases = 0;
    // A feature counts as a long staircase only with both flags, stairs and shaft. The name is
    // converted from CP932 to UTF-8 only for the failure message.
    for (const Feature& feature : f_info) {
        if (!feature.has(Terrain::stairs) || !feature.has(Terrain::shaft)) continue;
        ++long_staircases;
        EXPECT_TRUE(contains_text(guide, feature.name)) << cp932_to_utf8(feature.name);
    }
    // Without this, the loop would pass without checking anything if no feature matched.
    EXPECT_GT(long_staircases, 0);
}

TEST_F(MovementTest, RestPromptAnswers) {
    // Enter alone accepts the default, resting as needed. A leading "*" means until full, whatever
    // follows it, and a plain number is a count of turns. 0, a negative number and Escape mean no
    // rest, and then no energy is spent either.
    const std::pair<std::string_view, int> answers[] = {
        {"\r", rest_as_needed}, {"*5\r", rest_until_full}, {"25\r", 25}, {"0\r", 0}, {"-2\r", 0}, {"\033", 0}};
    for (const auto& [keys, count] : answers) {
        command_energy = resting_count = 0;
        player.action = Action::none;
        type(keys);
        rest_command();
        EXPECT_EQ(resting_count, count) << keys;
        EXPECT_EQ(command_energy, count != 0 ? 100 : 0) << keys;
    }
    // A repeat count given with the command stands in for the prompt, so no keys are typed, and it
    // is capped: 12345 becomes 9999.
    command_repeat_count = 12345;
    rest_command();
    EXPECT_EQ(resting_count, 9999);
}

} // namespace
