#include "core/command_state.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "magic/mind/mind_power.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "support/game_test.h"
#include "support/random_mark.h"

namespace {

constexpr int plenty = 5000;

class MindPowers : public GameTest {
protected:
    void become_class(Class which, int level) { become_ready(which, level, 500); }
};

TEST(MindPowerTable, EachClassHasItsOwnPowersAndOthersNone) {
    const std::pair<Class, int> sizes[] = {{Class::mindcrafter, 14},   {Class::forcetrainer, 14}, {Class::berserker, 5},
                                           {Class::mirror_master, 21}, {Class::ninja, 20},        {Class::mage, 0}};
    for (const auto& [which, size] : sizes) EXPECT_EQ(mind_powers_of(which).size(), size) << static_cast<int>(which);
    for (const auto& kind : mind_power_table) {
        for (std::size_t row = 1; row < kind.size(); ++row) EXPECT_LE(kind[row - 1].level, kind[row].level);
    }
}

TEST_F(MindPowers, CostsAndChancesFollowTheRules) {
    become_class(Class::forcetrainer, 30);
    // The training grows dearer by 1, 3, 4, 6 ... for every 50 points of stored force.
    const std::pair<int, int> training_costs[] = {{0, 5}, {49, 5}, {50, 6}, {100, 9}, {150, 13}};
    for (const auto& [charge, cost] : training_costs) {
        player.force_charge() = charge;
        EXPECT_EQ(mind_power_cost(player, MindKind::force, 5), cost) << charge;
    }

    // Mana that falls short adds 5 a point; then the stat's floor, the stun and the cap apply.
    become_class(Class::mindcrafter, 1);
    player.stat_index.fill(20);
    player.mana = 1;
    EXPECT_EQ(mind_power_fail_chance(player, MindKind::psionics, 0), 15 - 3 * 3);
    player.mana = 0;
    EXPECT_EQ(mind_power_fail_chance(player, MindKind::psionics, 0), 15 - 3 * 3 + 5);
    player.timed_stun = 60;
    EXPECT_EQ(mind_power_fail_chance(player, MindKind::psionics, 0), 15 - 3 * 3 + 5 + 25);
    player.stat_index.fill(0);
    EXPECT_EQ(mind_power_fail_chance(player, MindKind::psionics, 13), 95);

    // The charge and the trap breaking never fail, whatever the stun.
    become_class(Class::berserker, 30);
    player.timed_stun = 100;
    EXPECT_EQ(mind_power_fail_chance(player, MindKind::berserker, 1), 0);
    EXPECT_EQ(mind_power_fail_chance(player, MindKind::berserker, 2), 0);
    EXPECT_GT(mind_power_fail_chance(player, MindKind::berserker, 0), 0);
}

TEST_F(MindPowers, AMindcrafterBlastsAMonsterAndPaysForIt) {
    become_class(Class::mindcrafter, 10);
    creature_record& monster = add_tough_monster({3, 8}, plenty);
    const int mana = player.mana;
    answer_in_turn({"b", "6"});
    command_mind_power();
    EXPECT_LT(monster.hp, plenty);
    EXPECT_EQ(player.mana, mana - 1);
    EXPECT_EQ(command_energy, 100);
}

TEST_F(MindPowers, RefusalsAndCancelsCostNothing) {
    become_class(Class::mindcrafter, 10);
    const int mana = player.mana;
    answer_in_turn({"b", "\033"});
    command_mind_power();
    EXPECT_EQ(player.mana, mana);
    EXPECT_EQ(command_energy, 0);

    player.timed_confused = 5;
    command_mind_power();
    EXPECT_TRUE(said("混乱していて集中できない！"));
    player.timed_confused = 0;

    player.mana = 0;
    answer_in_turn({"d"});
    command_mind_power();
    EXPECT_TRUE(said("ＭＰが足りません。"));
    EXPECT_EQ(command_energy, 0);

    become_class(Class::ninja, 10);
    player.hp = 2;
    answer_in_turn({"e"});
    command_mind_power();
    EXPECT_TRUE(said("ＨＰが足りません。"));
    EXPECT_EQ(command_energy, 0);
}

TEST_F(MindPowers, OverExertionFaintsEvenWhenThePowerWorks) {
    const ScopedValue exert(over_exert, true);
    become_class(Class::mindcrafter, 15);
    player.mana = 3;
    answer_in_turn({"g", "y"});
    command_mind_power();
    EXPECT_TRUE(said("精神を集中しすぎて気を失ってしまった！"));
    EXPECT_EQ(player.mana, 0);
    EXPECT_GE(player.timed_paralyzed, 1);
    EXPECT_LE(player.timed_paralyzed, 5 * (12 - 3) + 1);
    EXPECT_EQ(command_energy, 100);
}

TEST_F(MindPowers, NinjaPowersArePaidWithHitPoints) {
    become_class(Class::ninja, 10);
    const int hp = player.hp;
    answer_in_turn({"d"});
    command_mind_power();
    EXPECT_TRUE(said("敵の攻撃に対して敏感になった。"));
    EXPECT_TRUE(player.defence_bits.has(DefenceBit::substitution));
    EXPECT_EQ(player.hp, hp - 3);

    // Used again while the mark is set: nothing changes, and it is paid all the same.
    answer_in_turn({"d"});
    command_mind_power();
    EXPECT_EQ(player.hp, hp - 6);
}

TEST_F(MindPowers, TheMenuOffersOnlyWhatTheLevelReaches) {
    become_class(Class::mirror_master, 1);
    answer_in_turn({"c", "b"});
    EXPECT_EQ(choose_mind_power(false), 1);

    // A stored answer that names no usable power opens the menu instead.
    for (const int stored : {1111, 20, 99, -1}) {
        start_repeat_of('m', stored);
        answer_in_turn({"a"});
        EXPECT_EQ(choose_mind_power(false), 0) << stored;
    }

    // The cursor menu's list can be hidden and shown again; the cursor stays on its power.
    become_class(Class::mirror_master, 5);
    {
        const ScopedValue from_menu(command_from_menu, true);
        type("2*");
        screen.add_action([this] { EXPECT_FALSE(screen_shows("鏡生成")); });
        type("*");
        screen.add_action([this] { EXPECT_TRUE(screen_shows("  》 鏡生成")); });
        type("\r");
        EXPECT_EQ(choose_mind_power(false), 1);
    }

    // A berserker below the first power's level has nothing to choose in the cursor menu.
    become_class(Class::berserker, 5);
    const ScopedValue from_menu(command_from_menu, true);
    answer_in_turn({"\r", "x", "2", "\033"});
    EXPECT_EQ(choose_mind_power(false), std::nullopt);
}

TEST_F(MindPowers, PowerEffectsFollowTheirRows) {
    become_class(Class::mindcrafter, 30);
    // Heroic and hasted already: the counters are renewed, but nothing is healed.
    player.timed_hero = player.timed_fast = 5;
    player.hp = 100;
    EXPECT_TRUE(psionics_power_effect(player, 9));
    EXPECT_EQ(player.hp, 100);
    EXPECT_GE(player.timed_hero, 11);
    player.timed_hero = 0;
    EXPECT_TRUE(psionics_power_effect(player, 9));
    EXPECT_EQ(player.hp, 130);

    player_time_stop = true;
    EXPECT_FALSE(psionics_power_effect(player, 13));
    EXPECT_TRUE(said("既に時は止まっている。"));
    player_time_stop = false;
    EXPECT_TRUE(psionics_power_effect(player, 20));
    EXPECT_TRUE(said("なに？"));

    become_class(Class::forcetrainer, 20);
    EXPECT_TRUE(force_power_effect(player, 5));
    EXPECT_EQ(player.force_charge(), 90);
    answer_in_turn({"\033"});
    EXPECT_FALSE(force_power_effect(player, 0));
    EXPECT_EQ(player.force_charge(), 90);
    EXPECT_TRUE(force_power_effect(player, 4));
    EXPECT_EQ(player.force_charge(), 0);
    EXPECT_GE(player.timed_magic_resistance, 21 + 90 / 5);
}

TEST_F(MindPowers, MirrorsAreMadeUpToALimitAndSpeedTheirTeleports) {
    become_class(Class::mirror_master, 10);
    for (int made = 0; made < 6; ++made) mirror_power_effect(player, 1);
    EXPECT_EQ(count_floor_mirrors(), 1);

    // Standing on the mirror, the short teleport takes half a turn.
    answer_in_turn({"d"});
    command_mind_power();
    EXPECT_EQ(command_energy, 50);
}

TEST_F(MindPowers, InfoColumnsShowTheNumbersOfTheLevel) {
    struct Case {
        Class which;
        int level;
        int power;
        const char* shown;
    };
    const Case cases[] = {
        {Class::mindcrafter, 10, 1, " 損傷:5d3"},
        {Class::mindcrafter, 20, 3, " 範囲:100"},
        {Class::mindcrafter, 30, 8, " 損傷:d90"},
        {Class::mindcrafter, 30, 10, " 最大重量:20.4kg"},
        {Class::forcetrainer, 20, 13, " 行動:16+d16回"},
        {Class::mirror_master, 30, 13, " 損傷:150+d60"},
        {Class::ninja, 30, 17, " 損傷:47*3"},
        {Class::berserker, 30, 1, ""},
    };
    for (const Case& each : cases) {
        become_class(each.which, each.level);
        EXPECT_EQ(mind_power_info(player, each.power), std::string(each.shown)) << each.power;
    }
}

// The neural blast first draws whether it goes out as a beam (d100 below twice the level) or as a ball, and only then
// its damage.
TEST_F(MindPowers, TheNeuralBlastChoosesBeamOrBallBeforeItsDamage) {
    become_class(Class::mindcrafter, 30);
    creature_record& monster = add_tough_monster({3, 8}, plenty);
    int beams = 0;
    int wrong = 0;
    for (int shot = 0; shot < 60; ++shot) {
        const RandomMark before;
        beams += roll_die(100) < 2 * 30;
        const int damage = roll_dice((30 - 1) / 4 + 3, 30 / 15 + 3);
        rng_table = before.table;
        rng_index = before.index;
        rng_simple_state = before.simple_state;
        monster.hp = plenty;
        answer_in_turn({"6"});
        EXPECT_TRUE(psionics_power_effect(player, 1));
        // A monster that resists the blast takes a third of it.
        const int loss = plenty - monster.hp;
        wrong += loss != damage && loss != damage / 3;
    }
    EXPECT_GT(beams, 0);
    EXPECT_EQ(wrong, 0);
}

} // namespace
