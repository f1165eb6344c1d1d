/*
 * Runs the item commands with scripted answers and checks the pack, the charges, the fuel, the
 * engravings and the energy spent. The fixture starts with an empty pack, so the first thing a
 * test gives is the one that the answer "a" picks. Answers are listed in the order in which the
 * command asks, so a new or moved question in a command breaks the script of its test.
 */
#include <gmock/gmock.h>

#include "core/command_state.h"
#include "game/command/item_commands.h"
#include "model/grid.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "object/make/make_object.h"
#include "support/game_test.h"

namespace {

class ItemCommands : public GameTest {
protected:
    ItemCommands() {
        empty_inventory();
        command_energy = 0;
        confirm_destroy = false;
    }
};

TEST_F(ItemCommands, TheInventoryListShowsTheWeightInKilograms) {
    answer_in_turn({"\033"});
    show_inventory_command();
    ASSERT_FALSE(last_question.empty());
    EXPECT_THAT(last_question[0], testing::HasSubstr("持ち物： 合計 0.0/"));

    give(Tval::spike, 0, 1);
    // Set after the item is given, so this figure is the one shown. 55 tenths of a pound are 5.5
    // lb or about 2.49 kg, and the expected 2.4 shows that the last digit is cut off, not rounded.
    player.carried_weight = 55;
    answer_in_turn({"\033"});
    show_equipment_command();
    EXPECT_THAT(last_question[0], testing::HasSubstr("装備： 合計 2.4/"));
    EXPECT_EQ(queued_command_key, 0) << "escape starts no command";
    EXPECT_EQ(command_energy, 0);
}

TEST_F(ItemCommands, DestroyingPartOfAStackOfWandsKeepsTheRestsCharges) {
    const int which = give(Tval::wand, sval::wand::teleport_other, 5);
    player.inventory[which].pval = 10;
    // The item, the confirmation and the number to destroy, in that order.
    answer_in_turn({"a", "y", "2\r"});
    confirm_destroy = true;
    destroy_command();
    EXPECT_EQ(player.inventory[which].number, 3);
    // Charges go in proportion: 2 of 5 wands take 10 * 2 / 5 = 4 of the 10 charges with them.
    EXPECT_EQ(player.inventory[which].pval, 6);
    EXPECT_EQ(command_energy, normal_action_energy);
}

TEST_F(ItemCommands, ACountDestroysWithoutAskingAndAWorthlessItemIsNotConfirmed) {
    give(Tval::spike, 0, 5);
    // The count serves as the number to destroy, so the item is the only question and 5 - 3 = 2
    // spikes remain.
    command_repeat_count = 3;
    answer_in_turn({"a"});
    destroy_command();
    EXPECT_EQ(player.inventory[0].number, 2);

    command_repeat_count = 0;
    answer_in_turn({"a", "n"});
    confirm_destroy = true;
    destroy_command();
    EXPECT_EQ(player.inventory[0].number, 2) << "refused at the question";
    EXPECT_TRUE(said("本当に"));
}

TEST_F(ItemCommands, ForeignBooksTeachThoseWhoDestroyThem) {
    // The gains fit a twentieth of the experience for each book: 2000 gives 100 and 200000 gives
    // 10000. A book of sval 2 gives a quarter of that, 25, and one of sval 1 nothing. Two books
    // are destroyed, hence the factor 2.
    const struct {
        Class class_index;
        Realm first_realm;
        Tval book;
        int sval;
        int exp;
        int gain;
    } cases[] = {
        {Class::warrior, Realm::none, Tval::life_book, 2, 2000, 2 * 25},
        {Class::warrior, Realm::none, Tval::life_book, 3, 2000, 2 * 100},
        {Class::warrior, Realm::none, Tval::nature_book, 3, 200000, 2 * 10000},
        {Class::paladin, Realm::crusade, Tval::life_book, 3, 2000, 0},
        {Class::paladin, Realm::crusade, Tval::chaos_book, 3, 2000, 2 * 100},
        {Class::warrior, Realm::none, Tval::life_book, 1, 2000, 0},
    };
    for (const auto& row : cases) {
        empty_inventory();
        player.class_index = row.class_index;
        player.first_realm = row.first_realm;
        player.exp = player.exp_max = row.exp;
        player.level = player.level_max = 50; // So that the gain never brings a level up, which would ask for a stat.
        give(row.book, row.sval, 2);
        command_repeat_count = 2;
        answer_in_turn({"a"});
        destroy_command();
        EXPECT_EQ(player.exp - row.exp, row.gain) << index_of(row.book) << " " << row.sval;
    }
}

TEST_F(ItemCommands, OilFillsALanternUpToItsLimit) {
    player.inventory[slot::light] = make_plain_object(Tval::light, sval::light::lantern).with_number(1);
    player.inventory[slot::light].xtra4 = 15000 - 10;
    // The lantern is put straight into its slot, so the count of worn items has to be raised by
    // hand.
    ++player.equip_count;
    const int flask = give(Tval::flask, 0, 2);
    player.inventory[flask].xtra4 = 7500;
    answer_in_turn({"a"});
    refuel_light_command();
    // 14990 + 7500 would be 22490; the fuel stops at 15000 and the rest of the flask is lost.
    EXPECT_EQ(player.inventory[slot::light].xtra4, 15000);
    EXPECT_TRUE(said("ランプの油は一杯だ。"));
    EXPECT_EQ(player.inventory[flask].number, 1);
    EXPECT_EQ(command_energy, 50);
}

TEST_F(ItemCommands, OnlyTheExactWordOnTheFloorBringsTheCurse) {
    answer_in_turn({"elbereth\r"});
    write_on_floor_command();
    EXPECT_EQ(engravings.at(player.pos()), "elbereth");

    engravings.clear();
    // The word counts inside a longer text, but only with its capital: the lower-case form above
    // stayed as plain writing.
    answer_in_turn({"abcElberethxyz\r"});
    write_on_floor_command();
    EXPECT_TRUE(said("メッセージは消え去った。"));
    EXPECT_FALSE(engravings.has(player.pos()));
}

TEST_F(ItemCommands, InscriptionsAreWrittenAndErased) {
    give(Tval::spike, 0, 1);
    answer_in_turn({"a", "@v1\r"});
    inscribe_command();
    EXPECT_NE(player.inventory[0].inscription, 0);
    answer_in_turn({"a"});
    uninscribe_command();
    EXPECT_EQ(player.inventory[0].inscription, 0);
    // The inscription is already gone, so this second try meets the refusal.
    answer_in_turn({"a"});
    uninscribe_command();
    EXPECT_TRUE(said("このアイテムには消すべき銘がない。"));
}

} // namespace
