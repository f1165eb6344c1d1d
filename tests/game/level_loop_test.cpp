/*
 * Runs whole levels and single commands through the game loop and checks how much game time
 * passes, what is refused and what is said. Keys and screen actions are queued first; the fixture
 * then adds a key that ends the run, and the difference in the turn counter is the time the player
 * had to wait. Tests of refusals skip the level and dispatch one key directly. Some cases also
 * hold the beginner's guide to its exact wording.
 */
#include "game/loop/level_loop.h"

#include "core/command_state.h"
#include "core/input_options.h"
#include "core/keys.h"
#include "core/message_log.h"
#include "core/text.h"
#include "creature/action.h"
#include "game/energy.h"
#include "game/loop/dispatch.h"
#include "game/loop/player_actions.h"
#include "model/dungeon.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "model/wilderness.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "support/game_test.h"

namespace {

class LevelLoop : public GameTest {
protected:
    // Messages then go by without waiting for a key, which would otherwise swallow the keys queued
    // for commands.
    LevelLoop() { auto_more = true; }

    /// The game turns that pass until the player is asked for a command.
    int turns_until_next_command() {
        const int start = turn_counter;
        // Octal 030 is Ctrl-X, queued behind whatever the test has typed, so it is read as a
        // command only once those keys are used up. Playing is switched on again afterwards so
        // that a test can run the level more than once.
        type("\030");
        run_level(true);
        player.is_playing = true;
        return turn_counter - start;
    }

    static void command(int code) {
        current_command_key = code;
        dispatch_command();
    }
};

TEST(Energy, FollowsTheSpeedTable) {
    const std::pair<int, int> cases[] = {{69, 1},  {70, 2},   {87, 3},   {99, 4},   {103, 5},   {105, 6},   {107, 7},
                                         {108, 8}, {110, 10}, {150, 50}, {160, 70}, {170, 100}, {199, 100}, {200, 49}};
    for (const auto& [speed, energy] : cases) EXPECT_EQ(speed_energy(speed), energy) << speed;
}

TEST_F(LevelLoop, ThePlayerMovesFirstAndFreeCommandsTakeNoTime) {
    // A large amount still to wait for, so a result of 0 turns shows that arriving on a level
    // gives the player the first move regardless.
    player.energy_to_act = 500;
    ambush_pending = true;
    type(" \033SS");
    EXPECT_EQ(turns_until_next_command(), 0);
    EXPECT_EQ(deepest_level[dungeon_type], 1);
    EXPECT_TRUE(ambush_pending);
}

TEST_F(LevelLoop, ParalysisCostsAWorldStepForEachCount) {
    player.timed_paralyzed = 20;
    const int turns = turns_until_next_command();
    // A world step is ten game turns, so 20 counts take about 200. The range leaves room for where
    // within a step the level starts.
    EXPECT_GE(turns, 199);
    EXPECT_LT(turns, 220);
}

TEST_F(LevelLoop, ARestAsNeededLastsUntilHealed) {
    player.hp = player.max_hp - 2;
    // Arriving on a floor ends any rest, so this one begins at the first command.
    screen.add_action([this] {
        set_creature_action(player, Action::resting);
        resting_count = rest_as_needed;
    });
    type(" ");
    EXPECT_NEAR(turns_until_next_command(), 90, 30);
    EXPECT_EQ(player.hp, player.max_hp);
    EXPECT_EQ(player.action, Action::none);
}

// At full health a rest as needed still waits out what is counting down, and with nothing left it ends at once; the
// beginner's guide says both.
TEST_F(LevelLoop, ARestAsNeededAtFullHealthWaitsOutWhatIsCountingDown) {
    for (const int fear : {10, 0}) {
        SCOPED_TRACE(fear);
        player.hp = player.max_hp;
        player.timed_afraid = static_cast<std::int16_t>(fear);
        screen.add_action([this] {
            set_creature_action(player, Action::resting);
            resting_count = rest_as_needed;
        });
        type(" ");
        const int turns = turns_until_next_command();
        if (fear != 0) {
            // Fear of 10 must hold the rest for at least 50 turns, well above the 20 allowed when
            // nothing is counting down, so the two outcomes cannot be mistaken for each other.
            EXPECT_GE(turns, fear * 5);
        } else {
            EXPECT_LT(turns, 20);
        }
        EXPECT_EQ(player.timed_afraid, 0);
        EXPECT_EQ(player.action, Action::none);
    }
    EXPECT_TRUE(contains_text(beginners_guide(), "HP や MP が戻り、毒や帰還などが済むまで休む"));
    EXPECT_TRUE(contains_text(beginners_guide(), "(待つものが何もなければ休まない)"));
}

TEST_F(LevelLoop, RebasingTakesWholeDaysOffEveryCounter) {
    turn_counter = turn_rebase_limit;
    floor_entry_turn = 50000;
    player.floor_entry_turn = turn_counter - 7;
    rebase_turn_counters();
    EXPECT_EQ(turn_counter, turn_rebase_limit - turns_per_day);
    // Taking off a day would bring 50000 below 1, so the counter stops at 1. The player's own
    // entry turn is large enough to move with the clock and stays 7 turns behind it.
    EXPECT_EQ(floor_entry_turn, 1);
    EXPECT_EQ(player.floor_entry_turn, turn_counter - 7);
}

TEST_F(LevelLoop, AnOverfullPackDropsItsLastItem) {
    empty_inventory();
    for (int which = 0; which <= slot::overflow; ++which) {
        player.inventory[player.pack_count++] = make_plain_object(Tval::sword, sval::sword::dagger);
        // A different bonus for each dagger keeps them from being alike, so they cannot merge into
        // one stack. The loop includes the overflow slot and so fills one more than the pack may
        // hold.
        player.inventory[which].tohit = static_cast<std::int16_t>(which);
    }
    drop_pack_overflow();
    EXPECT_TRUE(said("(x)を落とした。"));
    // The player lets it fall himself, so nothing is said to roll to his feet.
    EXPECT_FALSE(said("何かが足下に転がってきた。"));
    EXPECT_EQ(player.pack_count, slot::pack_size);
    EXPECT_EQ(objects_at(player.pos()).size(), 1);
}

// A shot spends the sniper's concentration, and the turn that follows says so as any timed action does.
TEST_F(LevelLoop, ASnipersShotEndsHisConcentrationWithTheUsualWords) {
    become({.class_index = Class::sniper});
    build_floor({"XXXXXXXXXXX", "X@........X", "XXXXXXXXXXX"});
    empty_inventory();
    player.inventory[slot::launcher] = make_plain_object(Tval::launcher, sval::launcher::light_crossbow).with_number(1);
    ++player.equip_count;
    // The launcher was put straight into its slot, so the player's figures are brought up to date
    // before the shot.
    settle();
    give(Tval::bolt, sval::ammo::normal, 5);
    player.concentration = 2;
    // Fires the first ammunition in the pack to the east.
    type("fa6");
    // The number of turns does not matter here; the level is run so that the turn after the shot
    // takes place, since the message belongs to it.
    turns_until_next_command();
    EXPECT_EQ(player.inventory[0].number, 4);
    EXPECT_EQ(player.concentration, 0);
    EXPECT_TRUE(said("集中力が途切れてしまった。"));
}

TEST_F(LevelLoop, RefusedCommandsSayWhyAndTakeNoTime) {
    command('m');
    EXPECT_TRUE(said("呪文を唱えられない！"));
    become({.class_index = Class::priest, .first_realm = Realm::life, .second_realm = Realm::nature});
    player.anti_magic = true;
    command('m');
    EXPECT_TRUE(said("反魔法バリアが祈りを邪魔した！"));

    current_level = 0;
    player.food = 999;
    command('<');
    EXPECT_TRUE(said("その前に食事をとらないと。"));
    ambush_pending = true;
    // The player is still hungry, so this also shows that the ambush is given as the reason before
    // the food.
    command('<');
    EXPECT_TRUE(said("襲撃から逃げるには"));

    in_arena = true;
    command('q');
    EXPECT_TRUE(said("アリーナが魔法を吸収した！"));

    overview_map_mode = true;
    // Drops the refusals collected above, so that the count below covers only these six keys,
    // which must do nothing and say nothing.
    clear_message_log();
    for (const char code : std::string_view("qrmTfw")) command(code);
    EXPECT_EQ(message_count(), 0);
    EXPECT_EQ(command_energy, 0);
}

TEST_F(LevelLoop, WizardModeIsAskedForOnlyWhileTheScoreCounts) {
    // Debug options have not been switched on yet, so the key is refused.
    command(control('W'));
    EXPECT_FALSE(wizard_mode);

    allow_debug_opts = true;
    type("y");
    command(control('W'));
    EXPECT_TRUE(wizard_mode && noscore_flags.has(NoScore::wizard_mode));

    allow_debug_opts = false;
    // Leaves wizard mode and enters it again. No answer is queued and the option is off, so the
    // second press works only because the score was already marked as not counting.
    command(control('W'));
    command(control('W'));
    EXPECT_TRUE(wizard_mode);
}

} // namespace
