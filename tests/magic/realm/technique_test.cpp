/*
 * Drives the sword techniques of a level 50 samurai in two ways: straight through sword_technique
 * with a chosen mode, and through the player commands that open a menu, charge mana and spend a
 * turn. The fixture arms the player with a dagger and fills the mana, and the tests then queue
 * keys with answer_in_turn before the call that will prompt for them. The menu consults
 * spell_learned_bits, so tests of the use command fill those bits first. Outcomes are read back
 * from the player record, monster hit points, logged messages and the global command_energy, which
 * a test zeroes before a command whose cost it measures.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/command_state.h"
#include "core/input_options.h"
#include "core/message.h"
#include "core/scoped_value.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/technique_commands.h"
#include "model/creature.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "object/make/make_object.h"
#include "support/game_test.h"

namespace {

class Techniques : public GameTest {
protected:
    Techniques() {
        become({.class_index = Class::samurai, .first_realm = Realm::hissatsu, .level = 50});
        empty_inventory();
        // The dagger is written straight into its slot, so the equipment count has to be raised by
        // hand to agree with it.
        ++player.equip_count;
        // The pointer leads into the inventory itself, so a test that changes the dice through it
        // changes the wielded weapon.
        sword = &(player.inventory[slot::first_hand] = make_plain_object(Tval::sword, sval::sword::dagger));
        settle();
        player.mana = player.max_mana = 300;
    }
    SpellResult use(int technique) { return sword_technique(player, technique, spell_mode::cast); }
    // One bit stands for one technique, so 32 set bits cover numbers 0 to 31.
    void learn_all() { player.spell_learned_bits[0] = 0xffffffff; }
    object_record* sword = nullptr;
};

TEST_F(Techniques, OnlyNamesDescriptionsAndUseAreAnswered) {
    EXPECT_EQ(sword_technique(player, 0, spell_mode::name), "飛飯綱");
    EXPECT_NE(sword_technique(player, 31, spell_mode::description), "");
    // An empty text is still a result here, unlike the false result with which a cancelled
    // technique answers.
    for (const spell_mode mode : {spell_mode::info, spell_mode::failed, spell_mode::stop, spell_mode::upkeep}) {
        EXPECT_EQ(sword_technique(player, 3, mode), "");
    }
    // Technique 31 is the last one; 32 is just past the end and gives the empty text even for a
    // cast.
    EXPECT_EQ(sword_technique(player, 32, spell_mode::cast), "");
}

TEST_F(Techniques, TheRainOfCutsStrikesTheDirectionAndItsNeighboursInTheCircle) {
    // This grid is diagonal to the player, who aims at the empty grid straight south. One use must
    // therefore both miss on the aimed grid and wound this monster.
    creature_record& south_west = add_tough_monster({4, 5}, 30000);
    answer_in_turn({"2"});
    EXPECT_TRUE(use(1));
    EXPECT_TRUE(said("攻撃は空を切った。"));
    EXPECT_LT(south_west.hp, 30000); // direction 1 lies before 2 in the circle
}

TEST_F(Techniques, StrikesThatNeedAMonsterAreRefusedFreeOfCharge) {
    // Escape at the direction prompt ends the technique without a result.
    answer_in_turn({"\033"});
    EXPECT_FALSE(use(0));
    // These are aimed east, where nothing stands, so the refusal comes after the direction is
    // known and not from a cancelled prompt.
    for (const int technique : {3, 5, 8, 9, 13, 14, 15, 16, 17, 24, 30}) {
        answer_in_turn({"6"});
        EXPECT_FALSE(use(technique)) << technique;
    }
    EXPECT_TRUE(said("その方向にはモンスターはいません。"));
}

TEST_F(Techniques, RidingForbidsTheCounterAndThePass) {
    // A nonzero index alone makes the player count as riding; no mount has to stand on the floor.
    player.mount_index = 1;
    EXPECT_FALSE(use(6));
    EXPECT_FALSE(use(7));
    EXPECT_TRUE(said("乗馬中には無理だ。"));
    player.mount_index = 0;
    // The same technique works once the index is 0 again, which ties the refusal above to riding
    // and to nothing else.
    EXPECT_TRUE(use(6));
    EXPECT_TRUE(player.counter_ready);
}

TEST_F(Techniques, TheBloodWhirlDeepensTheWound) {
    // Pairs of the cut before and after. A light wound grows by 300, as in 100 + 300 = 400, while
    // a deep one doubles, as in 400 * 2 = 800.
    const std::pair<int, int> cases[] = {{0, 300}, {100, 400}, {400, 800}};
    for (const auto& [before, after] : cases) {
        player.timed_cut = static_cast<std::int16_t>(before);
        EXPECT_TRUE(use(19));
        EXPECT_EQ(player.timed_cut, after);
    }
}

TEST_F(Techniques, TheEarthRunnerStrikesByTheWeaponsDiceAndBlows) {
    build_floor({"#######", "#@....#", "#######"});
    // Two grids from the player, so the blow has to travel instead of landing on a neighbour.
    creature_record& monster = add_tough_monster({1, 3}, 30000);
    sword->dd = 2;
    sword->ds = 5;
    sword->todam = 10;
    player.blows[0] = 3;
    answer_in_turn({"6"});
    EXPECT_TRUE(use(21));
    // The dice count by their average, so no roll enters: 2d5 averages 6, plus 10 makes 16, half
    // of that is 8, and 3 blows give 24.
    EXPECT_EQ(monster.hp, 30000 - 24);
}

TEST_F(Techniques, SeppukuWantsTheAtSign) {
    const int hp = player.hp;
    // The first key confirms, the second answers the further prompt with a wrong sign. Both this
    // and the plain "n" below must leave the hit points alone.
    answer_in_turn({"y", "x"});
    EXPECT_FALSE(use(31));
    answer_in_turn({"n"});
    EXPECT_FALSE(use(31));
    EXPECT_EQ(player.hp, hp);
}

TEST_F(Techniques, AHundredCutsGoesOnOnlyWhileEachMonsterFalls) {
    build_floor({"#########", "#@.......#", "#########"});
    creature_record& tough = add_tough_monster({1, 4}, 30000);
    player.mana = 50;
    // Escape before the first dash must cost nothing, so the mana is compared with its full 50.
    answer_in_turn({"\033"});
    EXPECT_FALSE(use(26));
    EXPECT_EQ(player.mana, 50);

    // One direction is enough: the monster survives the dash, so the series ends and no second
    // prompt comes.
    answer_in_turn({"6"});
    EXPECT_TRUE(use(26));
    EXPECT_EQ(player.mana, 50); // one dash of 35, given back for the command to charge
    EXPECT_LT(tough.hp, 30000);
}

TEST_F(Techniques, AHundredCutsDashesOnAfterAKill) {
    build_floor({"#########", "#@.......#", "#########"});
    creature_record& weak = add_monster({1, 3});
    // With a single hit point left, a blow that lands kills, which is what lets the series
    // continue.
    weak.hp = weak.max_hp = 1;
    creature_record& tough = add_tough_monster({1, 6}, 30000);
    // A miss would leave the weak monster standing and end the series early, so the bonus to hit
    // is set very high.
    player.hand_to_hit[0] = 200;
    player.mana = 50;
    // One key for the dash that kills and one for the dash after it.
    answer_in_turn({"6", "6"});
    EXPECT_TRUE(use(26));
    EXPECT_EQ(weak.species, 0);
    EXPECT_LT(tough.hp, 30000);
    // The second dash costs 8 and stays paid; only the opening price of 35 is handed back, which
    // leaves 42.
    EXPECT_EQ(player.mana, 50 - 35 - 8 + 35);
}

TEST_F(Techniques, UsingATechniqueChargesItsManaAndTime) {
    learn_all();
    player.mana = 8; // technique 3 costs 8
    add_tough_monster({3, 7}, 30000);
    answer_in_turn({"d", "6"});
    command_energy = 0;
    command_use_technique();
    EXPECT_EQ(player.mana, 0);
    EXPECT_EQ(command_energy, 100);

    command_energy = 0;
    // The mana is now 0 and only the menu key is queued, since the shortage is found before a
    // direction is asked.
    answer_in_turn({"d"});
    command_use_technique();
    EXPECT_TRUE(said("ＭＰが足りません。"));
    EXPECT_EQ(command_energy, 0);
}

TEST_F(Techniques, UpperCaseAsksFirstAndNoReturnsToTheMenu) {
    learn_all();
    // The capital picks the same technique as "b" but asks for confirmation; after "n" the menu
    // waits again, so Escape is needed to leave it.
    answer_in_turn({"B", "n", "\033"});
    command_energy = 0;
    command_use_technique();
    EXPECT_EQ(command_energy, 0);
    EXPECT_FALSE(said("攻撃は空を切った。"));

    // The energy is still 0 from the declined round, so the 100 below is the price of this use
    // alone.
    answer_in_turn({"B", "y", "2"});
    command_use_technique();
    EXPECT_TRUE(said("攻撃は空を切った。"));
    EXPECT_EQ(command_energy, 100);
}

TEST_F(Techniques, TheMenuChoosesOnlyALearnedTechniqueThatTheLevelAllows) {
    struct Case {
        const char* what;
        bool from_menu;
        int level;
        std::uint32_t learned;
        std::vector<std::string> keys;
        std::optional<int> chosen;
        int bells;
    };
    // The learned bits 0xd are binary 1101: techniques 0, 2 and 3, but not 1. At level 6 one step
    // down goes from 0 to 2, and a second wraps back to 0 because the level forbids 3. With
    // everything learned, a step sideways goes from 0 to 16, the top of the second column.
    const Case cases[] = {
        {"a letter", false, 50, 0xffffffff, {"d"}, 3, 0},
        {"a digit", false, 50, 0xffffffff, {"5"}, 31, 0},
        {"a letter not learned", false, 50, 0x1, {"b", "\033"}, std::nullopt, 1},
        {"a letter above the level", false, 1, 0x3, {"b", "a"}, 0, 1},
        {"a key that is no letter", false, 50, 0xffffffff, {"!", "a"}, 0, 1},
        {"the cursor starts on the first", true, 1, 0x3, {"\r"}, 0, 0},
        {"the cursor skips what is not learned", true, 6, 0xd, {"2", "\r"}, 2, 0},
        {"the cursor skips what the level forbids", true, 6, 0xd, {"2", "2", "x"}, 0, 0},
        {"the cursor goes up round the list", true, 6, 0xd, {"8", "\r"}, 2, 0},
        {"the cursor crosses to the other column", true, 50, 0xffffffff, {"6", "\r"}, 16, 0},
        {"'0' leaves the cursor menu", true, 50, 0xffffffff, {"0"}, std::nullopt, 0},
        // Last: the key typed for it stays unread.
        {"nothing the level allows", true, 1, 0x2, {"\r"}, std::nullopt, 1},
    };
    // The bell has to be switched on, or the refused keys would not show up in beeps.
    const ScopedValue bell(ring_bell, true);
    for (const Case& c : cases) {
        const ScopedValue menu(command_from_menu, c.from_menu);
        player.level = static_cast<std::int16_t>(c.level);
        player.spell_learned_bits[0] = c.learned;
        beeps = 0;
        answer_in_turn(c.keys);
        EXPECT_EQ(choose_technique(player), c.chosen) << c.what;
        EXPECT_EQ(beeps, c.bells) << c.what;
    }
}

TEST_F(Techniques, OnlyTheKeysOfTheTableNameATechnique) {
    // Letters of either case give 0 to 25 and the digits '0' to '5' give 26 to 31. The codes above
    // 0x100 would turn into valid keys if cut down to one byte, so they check that the whole
    // number is compared.
    const std::pair<int, std::optional<int>> cases[] = {{'a', 0},
                                                        {'B', 1},
                                                        {'z', 25},
                                                        {'0', 26},
                                                        {'5', 31},
                                                        {'6', std::nullopt},
                                                        {0, std::nullopt},
                                                        {0x100 + 'a', std::nullopt},
                                                        {0x100 + 'A', std::nullopt},
                                                        {0x100 + '0', std::nullopt}};
    for (const auto& [key, technique] : cases) EXPECT_EQ(technique_of_key(key), technique) << key;
}

TEST_F(Techniques, LearningTakesWhatTheLevelAllowsFromTheBook) {
    give(Tval::hissatsu_book, 0);
    // At level 17 the result 0xff is eight techniques from one reading, although spells_to_learn
    // is only 5.
    const std::pair<int, std::uint32_t> cases[] = {{1, 0x1}, {17, 0xff}};
    for (const auto& [level, learned] : cases) {
        player.level = static_cast<std::int16_t>(level);
        player.spell_learned_bits[0] = 0;
        player.spells_to_learn = 5;
        command_energy = 0;
        answer_in_turn({"a"});
        command_learn_technique();
        EXPECT_EQ(player.spell_learned_bits[0], learned) << level;
        EXPECT_EQ(command_energy, 100);
    }
    EXPECT_TRUE(said("飛飯綱の技を覚えた。"));

    // The bits and level of the last case still hold, so the book has nothing new to teach and the
    // attempt must not take a turn.
    command_energy = 0;
    answer_in_turn({"a"});
    command_learn_technique();
    EXPECT_TRUE(said("何も覚えられなかった。"));
    EXPECT_EQ(command_energy, 0);
}

} // namespace
