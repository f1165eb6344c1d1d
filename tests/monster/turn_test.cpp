#include "core/message_log.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "creature/timed_effects.h"
#include "game/panel.h"
#include "model/dungeon.h"
#include "model/location.h"
#include "model/object_flag.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "monster/monster_test.h"
#include "monster/turn/goals.h"
#include "monster/turn/monster_turn.h"
#include "monster/turn/turns.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "term/screen.h"
#include "world/current_dungeon.h"
#include "world/feature_change.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/map/appearance.h"
#include "world/map/drawing.h"

namespace {

class MonsterTurns : public MonsterTest {
protected:
    /// The player at the west end of a corridor of eight grids.
    void build_corridor() { build_floor({"XXXXXXXXXX", "X@.......X", "XXXXXXXXXX"}); }

    /// Lets the monster act at once, however slow it is.
    void act(creature_record& monster) {
        monster.monster_flags.clear(MonsterFlag::just_born);
        monster.energy_to_act = 0;
        take_monster_turn(player, monster);
        settle();
    }

    /// Game turns of the monsters alone.
    void run_turns(int count) {
        for (int turn = 0; turn < count; ++turn) {
            run_monster_turns();
            settle();
        }
    }
};

TEST_F(MonsterTurns, AMonsterWalksUpToThePlayerAndAttacks) {
    build_corridor();
    define_species(first_row);
    creature_record& monster = add_monster({1, 7}, first_row);
    player.hp = player.max_hp = 1000;

    run_turns(200);
    EXPECT_EQ(monster.pos(), (Pos{1, 2}));
    EXPECT_LT(player.hp, 1000) << "it bit the player";
    expect_true_books();
}

TEST_F(MonsterTurns, WhoStaysWhereItIs) {
    build_corridor();
    const struct {
        std::initializer_list<Trait> traits;
        bool asleep;
        bool moves;
    } cases[] = {
        {{}, true, false},                   // sleeps on: the player does not aggravate
        {{Trait::stationary}, false, false}, // never moves while the player is not next to it
        {{}, false, true},
    };
    for (const auto& row : cases) {
        clear_monster_list();
        define_species(first_row, row.traits);
        creature_record& monster = add_monster({1, 7}, first_row);
        if (row.asleep) monster.timed_paralyzed = 50;
        act(monster);
        EXPECT_EQ(monster.pos() != Pos({1, 7}), row.moves);
    }
}

TEST_F(MonsterTurns, AStationaryMonsterStillAttacksNextToThePlayer) {
    build_floor({"XXXXX", "X@..X", "XXXXX"});
    define_species(first_row, {Trait::stationary});
    creature_record& monster = add_monster({1, 2}, first_row);
    player.hp = player.max_hp = 1000;
    for (int turn = 0; turn < 20; ++turn) act(monster);
    EXPECT_EQ(monster.pos(), (Pos{1, 2}));
    EXPECT_LT(player.hp, 1000);
}

TEST_F(MonsterTurns, AMonsterThatMeetsThePlayerSpendsItsTurnWhetherItStrikesOrNot) {
    // In an open room a monster that kept its turn would go on round the player to its next direction.
    build_floor({"XXXXXX", "X....X", "X@...X", "X....X", "XXXXXX"});
    player.set_pos({2, 1});
    settle();
    const struct {
        const char* what;
        std::initializer_list<Trait> traits;
        bool blows_fail_here; ///< The dungeon forbids melee.
        bool holds_back;
    } cases[] = {
        {"a brawler", {}, false, false},
        {"one that never fights hand to hand", {Trait::makes_no_melee}, false, true},
        {"a brawler where blows fail", {}, true, true},
    };
    player.hp = player.max_hp = 30000;
    const Flags<DungeonFlag> usual = d_info[dungeon_type].flags;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        clear_monster_list();
        define_species(first_row, row.traits, 50);
        creature_record& monster = add_monster({2, 2}, first_row);
        const ScopedValue no_melee(d_info[dungeon_type].flags,
                                   row.blows_fail_here ? usual | DungeonFlag::no_melee : usual);
        const int hp_before = player.hp;
        act(monster);
        EXPECT_EQ(monster.pos(), (Pos{2, 2}));
        if (row.holds_back) {
            EXPECT_EQ(player.hp, hp_before);
        }
    }
}

TEST_F(MonsterTurns, AFlickeringUniqueDrawsTheChanceOfFadingThatItIsSpared) {
    // Asleep, the monster does nothing after the flicker, so its turn draws what the flicker draws and no more.
    build_corridor();
    int compared = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        std::uint32_t after_common = 0;
        bool common_faded = false;
        for (const bool unique : {false, true}) {
            clear_monster_list();
            if (unique) {
                define_species(first_row, {Trait::flickers_out, Trait::one_of_a_kind});
            } else {
                define_species(first_row, {Trait::flickers_out});
            }
            creature_record& monster = add_monster({1, 7}, first_row);
            monster.timed_paralyzed = 50;
            const SimpleRandomMode seeded(seed);
            act(monster);
            if (!unique) {
                common_faded = !monster_exists(monster);
                after_common = rng_simple_state;
            } else if (!common_faded) {
                EXPECT_TRUE(monster_exists(monster));
                EXPECT_EQ(rng_simple_state, after_common) << "seed " << seed;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 10);
}

TEST_F(MonsterTurns, TheNoFlowChanceIsDrawnForAMonsterGoneInItsTurn) {
    // A sleeper and a summon whose summoner is gone draw nothing in the turn itself.
    build_corridor();
    player.wall_walker = true;
    std::uint32_t after_sleeper = 0;
    for (const bool orphan : {false, true}) {
        clear_monster_list();
        define_species(first_row);
        creature_record& monster = add_monster({1, 7}, first_row);
        monster.monster_flags.clear(MonsterFlag::just_born);
        monster.energy_to_act = 0;
        if (orphan) {
            monster.parent_index = 5; // An empty slot.
        } else {
            monster.timed_paralyzed = 50;
        }
        const SimpleRandomMode seeded(1);
        run_monster_turns();
        if (!orphan) {
            ASSERT_TRUE(monster_exists(monster));
            after_sleeper = rng_simple_state;
        } else {
            EXPECT_FALSE(monster_exists(monster));
            EXPECT_EQ(rng_simple_state, after_sleeper);
        }
    }
}

TEST_F(MonsterTurns, AnOpenedDoorIsPassedOnlyTheTurnAfter) {
    build_floor({"XXXXXXX", "X@..+.X", "XXXXXXX"});
    define_species(first_row, {Trait::forces_doors});
    creature_record& monster = add_monster({1, 5}, first_row);
    act(monster);
    EXPECT_EQ(monster.pos(), (Pos{1, 5}));
    EXPECT_FALSE(feature_is_closed_door(cell_at({1, 4}).f_idx));
    act(monster);
    EXPECT_EQ(monster.pos(), (Pos{1, 4}));

    // A strong monster gets through a locked door too, by unlocking or bashing it.
    cell_at({1, 3}).f_idx = feature("LOCKED_DOOR_7");
    monster.hp = monster.max_hp = 30000;
    for (int turn = 0; turn < 3 && monster.pos() == Pos({1, 4}); ++turn) act(monster);
    EXPECT_EQ(monster.pos(), (Pos{1, 3}));
}

TEST_F(MonsterTurns, ADoorThatCanBeOpenedIsNeverBashedAsWell) {
    // With a tenth of its hit points at 12, the monster beats a lock of 7 one time in three, and a jam of 0 nearly
    // always. A failed unlocking that went on to a bash would break in before the lock gave way now and then.
    const struct {
        const char* door;
        bool bashed; ///< It breaks in and steps through in the same turn.
    } cases[] = {
        {"LOCKED_DOOR_7", false},
        {"JAMMED_DOOR_0", true},
    };
    define_species(first_row, {Trait::forces_doors});
    const Pos door = {1, 4};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.door);
        for (int attempt = 0; attempt < 20; ++attempt) {
            build_floor({"XXXXXXX", "X@..+.X", "XXXXXXX"});
            cell_at(door).f_idx = feature(row.door);
            clear_monster_list();
            creature_record& monster = add_monster({1, 5}, first_row);
            monster.hp = monster.max_hp = 120;
            bool stepped_in_at_once = false;
            for (int turn = 0; turn < 40 && monster.pos() != door; ++turn) {
                const bool closed = feature_is_closed_door(cell_at(door).f_idx);
                act(monster);
                stepped_in_at_once = stepped_in_at_once || (closed && monster.pos() == door);
            }
            EXPECT_EQ(monster.pos(), door);
            EXPECT_EQ(stepped_in_at_once, row.bashed) << "attempt " << attempt;
        }
    }
}

TEST_F(MonsterTurns, ATakerLeavesGoldStatuesAndCorpses) {
    build_floor({"XXXXXXX", "X@...#X", "XXXXXXX"});
    define_species(first_row, {Trait::picks_up_objects});
    for (const Tval tval : {Tval::gold, Tval::corpse, Tval::spike}) {
        add_object_to_grid(make_plain_object(tval, tval == Tval::spike ? 0 : 1), {1, 3});
    }
    creature_record& monster = add_monster({1, 4}, first_row);
    act(monster);
    ASSERT_EQ(monster.pos(), (Pos{1, 3}));
    int held = 0;
    for (const object_record& object : objects_held_by(monster)) {
        EXPECT_EQ(object.tval, Tval::spike);
        ++held;
    }
    EXPECT_EQ(held, 1);
    expect_true_books();
}

TEST_F(MonsterTurns, AGridThatAMonsterEmptiesOfObjectsIsDrawnAgain) {
    // Out in the dark the player sees the spike that lies there, but not the monster.
    build_floor({"XXXXXXXXX", "X@.     X", "XXXXXXXXX"});
    const Pos spike_grid = {1, 6};
    for (const Trait trait : {Trait::picks_up_objects, Trait::crushes_objects}) {
        clear_monster_list();
        clear_object_list();
        define_species(first_row, {trait});
        object_list[add_object_to_grid(make_plain_object(Tval::spike, 0), spike_grid)].marks.set(ObjectMark::seen);
        request_map_redraw();
        settle();
        const int column = panel_column_on_screen(spike_grid.x);
        const int row = spike_grid.y - panel_row_offset;
        ASSERT_EQ(term_read_cell(column, row)->character, grid_appearance(player, spike_grid).shown.symbol);

        creature_record& monster = add_monster({1, 7}, first_row);
        act(monster);
        ASSERT_EQ(monster.pos(), spike_grid);
        ASSERT_FALSE(monster.is_visible);
        EXPECT_TRUE(objects_at(spike_grid).empty());
        EXPECT_EQ(term_read_cell(column, row)->character, grid_appearance(player, spike_grid).shown.symbol)
            << (trait == Trait::picks_up_objects ? "taken" : "crushed");
    }
}

TEST_F(MonsterTurns, AnObjectCrushedInViewOrWhileABattleIsWatchedIsReported) {
    const struct {
        const char* what;
        std::string_view floor;
        bool battle;
        bool reported;
    } cases[] = {
        {"in view", "X@......X", false, true},
        {"behind a wall", "X@..X...X", false, false},
        {"behind a wall, while a battle is watched", "X@..X...X", true, true},
    };
    define_species(first_row, {Trait::crushes_objects});
    const Pos spike_grid = {1, 6};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        build_floor({"XXXXXXXXX", row.floor, "XXXXXXXXX"});
        clear_monster_list();
        clear_object_list();
        add_object_to_grid(make_plain_object(Tval::spike, 0), spike_grid);
        creature_record& monster = add_monster({1, 7}, first_row);
        clear_message_log();
        const ScopedValue battle(in_monster_battle, row.battle);
        act(monster);
        ASSERT_EQ(monster.pos(), spike_grid);
        EXPECT_TRUE(objects_at(spike_grid).empty());
        EXPECT_EQ(said("を破壊した。"), row.reported);
    }
}

TEST_F(MonsterTurns, APetStopsAtAnExplosiveRuneThatAnEnemySetsOff) {
    build_floor({"XXXXXXXX", "X@X....X", "XXXXXXXX"});
    define_species(first_row, {}, 1);
    for (const bool pet : {true, false}) {
        clear_monster_list();
        cell_at({1, 4}).mimic = feature("EXPLOSIVE_RUNE");
        cell_at({1, 4}).info.set(CellInfo::placed_feature);
        creature_record& monster = add_monster({1, 3}, first_row, pet ? Placement::pet : placement_mode{});
        for (int turn = 0; turn < 40 && monster_exists(monster); ++turn) {
            monster.timed_confused = 10; // Confused, it wanders both ways along the corridor.
            act(monster);
        }
        EXPECT_EQ(grid_is_minor_glyph(cell_at({1, 4})), pet);
    }
}

TEST_F(MonsterTurns, AWardingRuneHoldsAMonsterOutOfItsGrid) {
    // Each monster heads west for the player, a pet too, and the rune lies on its way or under the player. A monster
    // of the highest level breaks a rune about one time in two.
    build_corridor();
    player.hp = player.max_hp = 30000;
    player.pet_keep_distance = 1;
    const struct {
        const char* what;
        Pos rune;
        std::initializer_list<Trait> traits;
        int level;
        bool pet;
        bool holds;
    } cases[] = {
        {"beside the player", {1, 2}, {}, 1, false, true},
        {"beside the player, against one that never attacks", {1, 2}, {Trait::makes_no_melee}, 1, false, true},
        {"away from the player, against a pet", {1, 4}, {}, 255, true, true},
        {"against one that breaks it in time", {1, 4}, {}, 255, false, false},
        {"under the player, against one that breaks it in time", {1, 1}, {}, 255, false, false},
        {"under the player, against one that never attacks", {1, 1}, {Trait::makes_no_melee}, 255, false, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        clear_monster_list();
        for (const Pos pos : floor_area()) cell_at(pos).info.clear(CellInfo::placed_feature);
        define_species(first_row, row.traits, row.level);
        cell_at(row.rune).mimic = feature("GLYPH");
        cell_at(row.rune).info.set(CellInfo::placed_feature);
        creature_record& monster =
            add_monster(row.rune + Pos{0, 1}, first_row, row.pet ? Placement::pet : placement_mode{});
        bool entered = false;
        for (int turn = 0; turn < 20; ++turn) {
            act(monster);
            entered = entered || monster.pos() == row.rune;
        }
        EXPECT_EQ(grid_is_glyph(cell_at(row.rune)), row.holds);
        if (row.rune != player.pos()) {
            EXPECT_EQ(entered, !row.holds);
        }
    }
}

TEST_F(MonsterTurns, WhoGetsTheEnergyOfATurn) {
    // The player's room ends at a wall: the monster in column 3 is in view, the one in column 8 is not.
    build_floor({"XXXXXXXXXXXX", "X@...X.....X", "XXXXXXXXXXXX"});
    settle();
    struct Case {
        int column;
        int distance;
        int alert; ///< The species' alert range.
        bool pet;
        bool aggravates;
        bool battle; ///< A monster battle is watched.
        bool target; ///< It has a grid to go for.
        bool gets_energy;
    };
    const Case cases[] = {
        {8, 100, 255, false, false, false, false, false}, // 100 grids away nothing acts
        {8, 10, 10, false, false, false, false, true},    // within its alert range
        {8, 10, 9, false, false, false, false, false},
        {3, 10, 9, false, false, false, false, true}, // in view within 20 grids
        {3, 21, 9, false, false, false, false, false},
        {8, 10, 9, false, true, false, false, true}, // the player angers it from within 20 grids
        {8, 21, 9, false, true, false, false, false},
        {8, 10, 9, false, false, true, false, true}, // anything within 20 grids acts while a battle is watched
        {8, 30, 9, false, false, false, true, true},
        {8, 21, 30, true, false, false, false, false}, // a pet's alert range ends at 20
        {8, 20, 30, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << ", distance " << c.distance);
        clear_monster_list();
        define_species(first_row).detection_range = static_cast<std::uint8_t>(c.alert);
        creature_record& monster = add_monster({1, c.column}, first_row, c.pet ? Placement::pet : placement_mode{});
        monster.monster_flags.clear(MonsterFlag::just_born);
        monster.player_distance = static_cast<std::uint8_t>(c.distance);
        monster.energy_to_act = 50; // Not enough to act, so that only the energy tells.
        if (c.target) monster.set_target({1, 9});
        player.curse_bits.set(CURSE_ANGERS_MONSTERS, c.aggravates);
        in_monster_battle = c.battle;
        run_monster_turns();
        in_monster_battle = false;
        EXPECT_EQ(monster.energy_to_act != 50, c.gets_energy);
    }
}

TEST_F(MonsterTurns, TheNoiseOfThePlayerWakesASleeperByDistanceAndSpeed) {
    // Behind the wall the sleeper is out of the player's view. With no stealth the player is always heard.
    build_floor({"XXXXXXXXXXXX", "X@...X.....X", "XXXXXXXXXXXX"});
    settle();
    struct Case {
        int speed;
        int distance;
        int alert; ///< The species' alert range.
        bool battle;
        int woken_by; ///< How much shorter the sleep gets.
    };
    const Case cases[] = {
        {110, 1, 30, false, 100},                            // 100 / distance x the energy of the speed / 10
        {110, 0, 30, false, 100},                            // no nearer than 1
        {110, 50, 60, false, 1},                             // from 50 grids on, as if 100 away
        {199, 10, 30, false, 100}, {200, 10, 30, false, 49}, // the energy table gives 49 from 200 on
        {209, 10, 30, false, 49},  {110, 10, 5, false, 0},   // out of its alert range and out of view, it hears nothing
        {110, 10, 5, true, 10},                              // unless a battle is watched
        {110, 100, 255, false, 0},                           // 100 grids away it never wakes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", distance " << c.distance);
        clear_monster_list();
        define_species(first_row).detection_range = static_cast<std::uint8_t>(c.alert);
        creature_record& sleeper = add_monster({1, 8}, first_row);
        set_timed_paralyzed(sleeper, 1000);
        sleeper.player_distance = static_cast<std::uint8_t>(c.distance);
        player.speed = static_cast<std::int16_t>(c.speed);
        player.skill_stealth = 0;
        in_monster_battle = c.battle;
        tick_monster_timed_effect(sleeper, monster_timed_kind::sleep);
        in_monster_battle = false;
        EXPECT_EQ(sleeper.timed_paralyzed, 1000 - c.woken_by);
    }
}

TEST_F(MonsterTurns, WhoTurnsAgainstThePlayer) {
    build_corridor();
    struct Case {
        placement_mode relation;
        bool aggravates;
        bool immune_to_all; ///< The lasting immunity to every element.
        bool resists_all;   ///< The timed resistance to every element.
        bool turns;
    };
    const Case cases[] = {
        {Placement::friendly, true, false, false, true}, {Placement::friendly, false, true, false, false},
        {Placement::pet, true, false, false, false},     {Placement::pet, false, true, false, true},
        {Placement::pet, false, false, true, false},
    };
    for (const Case& c : cases) {
        clear_monster_list();
        define_species(first_row);
        creature_record& monster = add_monster({1, 7}, first_row, c.relation);
        monster.immune_all = c.immune_to_all;
        monster.timed_resist_all = c.resists_all ? 10 : 0;
        player.curse_bits.set(CURSE_ANGERS_MONSTERS, c.aggravates);
        act(monster);
        EXPECT_EQ(monster.is_hostile(), c.turns)
            << "aggravates " << c.aggravates << ", immune " << c.immune_to_all << ", resists " << c.resists_all;
    }
    expect_true_books();
}

TEST_F(MonsterTurns, OnlyAnAttackMadeOnAMonsterInTheWayEndsTheTurn) {
    // A pet goes for the enemy beside it. Afraid, it makes no attack, and goes on by its next direction.
    build_floor({"XXXXXXXXXX", "X........X", "X@.......X", "X........X", "XXXXXXXXXX"});
    player.set_pos({2, 1});
    settle();
    define_species(first_row, {}, 10);
    for (const bool afraid : {false, true}) {
        SCOPED_TRACE(afraid ? "afraid" : "bold");
        clear_monster_list();
        creature_record& pet = add_monster({2, 6}, first_row, Placement::pet);
        creature_record& enemy = add_monster({2, 7}, first_row);
        enemy.timed_paralyzed = 1000;
        enemy.hp = enemy.max_hp = 30000;
        settle();
        pet.timed_afraid = afraid ? 100 : 0;
        act(pet);
        EXPECT_EQ(pet.pos() == Pos({2, 6}), !afraid);
    }
}

TEST_F(MonsterTurns, AnAllyThatRetreatsSaysGoodbyeOnlyWhereItsWordsCanReachThePlayer) {
    // The line of fire from the player reaches (5, 8), but from there it does not reach back past the pillar.
    build_floor({"############", "#..........#", "#...#......#", "#......#...#", "#.@........#", "#....#.....#",
                 "############"});
    constexpr Pos behind_the_pillar = {5, 8};
    ASSERT_TRUE(projection_reaches(player.pos(), behind_the_pillar));
    ASSERT_FALSE(projection_reaches(behind_the_pillar, player.pos()));
    define_species(first_row, {Trait::one_of_a_kind, Trait::talks});
    creature_record& ally = add_monster(behind_the_pillar, first_row, Placement::pet);
    ASSERT_TRUE(ally.is_visible);
    ally.max_hp = 30;
    ally.hp = 1;

    act(ally);
    EXPECT_TRUE(said("テレポート・レベルの巻物を読んだ。"));
    EXPECT_FALSE(said("ピンチだ！退却させてもらう！"));
}

TEST_F(MonsterTurns, UnderDisturbHighAMonsterMovingInViewInterruptsByTheKindItShows) {
    // The kind it passes for counts: killed in any game, and at least as deep as the player's level.
    build_corridor();
    const ScopedValue move(disturb_move, false);
    const ScopedValue near(disturb_near, false);
    const ScopedValue high(disturb_high, true);
    player.level = 20;
    struct Case {
        int true_level;
        int shown_level;
        int total_kills;
        int kills_this_game;
        bool disturbs;
    };
    const Case cases[] = {
        {5, 30, 1, 0, true},  // killed only in an earlier game; the shown kind is the deep one
        {5, 20, 2, 2, true},  // exactly the player's level
        {30, 5, 1, 1, false}, // the true kind is deep, but it passes for a shallow one
        {30, 30, 0, 0, false},
    };
    for (const Case& c : cases) {
        clear_monster_list();
        define_species(first_row, {}, c.true_level);
        Species& shown = define_species(second_row, {}, c.shown_level);
        shown.lore.total_kills = static_cast<std::int16_t>(c.total_kills);
        shown.lore.kills = static_cast<std::int16_t>(c.kills_this_game);
        creature_record& monster = add_monster({1, 7}, first_row);
        monster.shown_species = second_row;
        settle();
        ASSERT_TRUE(monster.is_visible);
        repeat_count = 9;

        act(monster);
        ASSERT_NE(monster.pos(), (Pos{1, 7}));
        EXPECT_EQ(repeat_count == 0, c.disturbs) << "levels " << c.true_level << " and " << c.shown_level;
    }
}

TEST_F(MonsterTurns, TimedListsCountDown) {
    creature_record& monster = add_monster({1, 1});
    set_timed_stun(monster, 5);
    set_timed_fast(monster, 2);
    species_info[monster.species].level = 100; // LEV 100: the stun ends at the first count-down.
    tick_monster_timed_list(monster_timed_kind::stun);
    tick_monster_timed_list(monster_timed_kind::fast);
    EXPECT_EQ(monster.timed_stun, 0);
    EXPECT_EQ(monster.timed_fast, 1);
    EXPECT_TRUE(monster_timed_lists[index_of(monster_timed_kind::stun)].empty());

    monster.timed_confused = 4;
    monster.timed_afraid = 7;
    rebuild_monster_timed_lists();
    EXPECT_EQ(monster_timed_lists[index_of(monster_timed_kind::confusion)].size(), 1U);
    EXPECT_EQ(monster_timed_lists[index_of(monster_timed_kind::fear)].size(), 1U);
    EXPECT_EQ(monster_timed_lists[index_of(monster_timed_kind::stun)].size(), 0U);
    delete_monster_record(monster);
    expect_true_books();
}

TEST_F(MonsterTurns, DirectionsLeadTowardTheGoalOrAwayFromIt) {
    build_floor({"XXXXXXXXXX", "X........X", "X........X", "X........X", "XXXXXXXXXX"});
    player.set_pos({2, 1});
    settle();
    creature_record& monster = add_monster({2, 6});
    MoveDirections directions{};
    ASSERT_TRUE(choose_monster_move_directions(monster, player, directions));
    EXPECT_EQ(directions[0], 4);

    monster.timed_afraid = 10;
    ASSERT_TRUE(choose_monster_move_directions(monster, player, directions));
    EXPECT_NE(directions[0], 4);
    EXPECT_NE(directions[0], 7);
    EXPECT_NE(directions[0], 1);

    monster.player_distance = 26;
    EXPECT_FALSE(monster_should_flee(monster, player)) << "too far to be afraid";
}

TEST_F(MonsterTurns, APackMonsterBesideThePlayerGoesForThePlayerInsteadOfCircling) {
    // The pack looks round the player from a place that its slot sets, so each side finds its own grid at another turn.
    build_floor({"XXXXXXX", "X.....X", "X.....X", "X..@..X", "X.....X", "X.....X", "XXXXXXX"});
    settle();
    define_species(first_row, {Trait::comes_in_groups});
    for (const Pos step : neighbour_steps) {
        clear_monster_list();
        creature_record& monster = add_monster(player.pos() + step, first_row);
        SCOPED_TRACE(testing::Message() << "from " << step.y << "," << step.x << " in slot " << monster.list_index);
        MoveDirections directions{};
        ASSERT_TRUE(choose_monster_move_directions(monster, player, directions));
        EXPECT_EQ(step_from(monster.pos(), directions[0]), player.pos());
    }
}

TEST_F(MonsterTurns, APetGoesForAnEnemyAndFightsIt) {
    build_corridor();
    define_species(first_row, {}, 10);
    creature_record& pet = add_monster({1, 3}, first_row, Placement::pet);
    creature_record& enemy = add_monster({1, 6}, first_row);
    enemy.timed_paralyzed = 1000;
    enemy.hp = enemy.max_hp = 30000;
    for (int turn = 0; turn < 10; ++turn) act(pet);
    EXPECT_EQ(grid_distance(pet.pos(), enemy.pos()), 1);
    EXPECT_LT(enemy.hp, 30000);
    expect_true_books();
}

TEST_F(MonsterTurns, APetPicksItsEnemyByTheEnemysDistanceFromThePlayer) {
    build_floor({"XXXXXXXXXXXXXXXXXXXXXX", "X@...................X", "XXXXXXXXXXXXXXXXXXXXXX"});
    define_species(first_row, {}, 10).detection_range = 30;
    struct Case {
        int follow;
        int pet_column;
        int enemy_column;
        bool chosen;
    };
    const Case cases[] = {
        {6, 9, 10, false},   // beside the pet, but farther out than both the pet and the follow distance
        {6, 9, 6, true},     // between the player and the pet
        {6, 3, 7, true},     // within the follow distance
        {-10, 15, 4, false}, // a pet kept away does not fight near the player
        {-10, 15, 16, true},
    };
    for (const Case& c : cases) {
        clear_monster_list();
        player.pet_keep_distance = static_cast<std::int16_t>(c.follow);
        creature_record& pet = add_monster({1, c.pet_column}, first_row, Placement::pet);
        creature_record& enemy = add_monster({1, c.enemy_column}, first_row);
        settle();
        pet.player_distance = static_cast<std::uint8_t>(c.pet_column - 1);
        enemy.player_distance = static_cast<std::uint8_t>(c.enemy_column - 1);
        MoveDirections directions{};
        EXPECT_EQ(choose_monster_target(player, pet, directions), c.chosen)
            << "follow " << c.follow << ", enemy in column " << c.enemy_column;
    }
}

} // namespace

// Out of hearing and out of sight, a monster that has caught the player's scent makes for the freshest of its
// neighbours, though that scent be older than its own grid's: the goal lies sixteen steps beyond the player that way.
TEST_F(MonsterTurns, AMonsterOutOfHearingFollowsTheFreshestScentAroundIt) {
    build_floor({"XXXXXXXXXXXX", "X@...X.....X", "X....X.....X", "XXXXXXXXXXXX"});
    creature_record& monster = add_monster({2, 8});
    const struct {
        int north_scent;
        int first_direction;
    } cases[] = {{105, 8}, {90, 8}};
    for (const auto& row : cases) {
        for (const Pos pos : floor_area()) cell_at(pos).cost = cell_at(pos).dist = cell_at(pos).when = 0;
        cell_at(player.pos()).when = 110;
        cell_at(monster.pos()).when = 100;
        cell_at({1, 8}).when = static_cast<std::uint8_t>(row.north_scent);
        MoveDirections directions{};
        ASSERT_TRUE(choose_monster_move_directions(monster, player, directions));
        EXPECT_EQ(directions[0], row.first_direction) << "north scent " << row.north_scent;
    }
}
