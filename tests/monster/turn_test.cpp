#include "core/random.h"
#include "creature/timed_effects.h"
#include "model/options.h"
#include "monster/monster_test.h"
#include "monster/turn/goals.h"
#include "monster/turn/monster_turn.h"
#include "monster/turn/turns.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "world/feature_change.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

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

TEST_F(MonsterTurns, MonstersFarAwayNeverAct) {
    build_corridor();
    creature_record& monster = add_monster({1, 8});
    monster.monster_flags.clear(MonsterFlag::just_born);
    monster.player_distance = 100;
    monster.energy_to_act = 50;
    run_monster_turns();
    EXPECT_EQ(monster.energy_to_act, 50);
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
