/*
 * Plays the smithing command with typed menu keys and compares the item, the essence stock, the
 * energy spent and the last message with what is expected. Tests set up the item and the stock
 * first, then call `work`, which zeroes the energy before the command so that a test can tell
 * whether a turn was used.
 */
#include "object/smith/smithing.h"

#include "core/command_state.h"
#include "model/player_turn.h"
#include "object/describe/activation_text.h"
#include "object/object_flags.h"
#include "object/smith/essence.h"
#include "support/object_test.h"

namespace {

class SmithingTest : public ObjectTest {
protected:
    // `item` is a reference to the first inventory slot and is bound before this body runs, so
    // assigning to it replaces the object that the menus offer.
    SmithingTest() { item = known(sword); }

    void work(std::string_view keys, int command = 'm') {
        current_command_key = command;
        record_repeat_key();
        command_energy = 0;
        type(keys);
        command_smithing(false);
        EXPECT_TRUE(screen.finished());
    }

    object_record& item = player.inventory[0];
};

TEST_F(SmithingTest, ExtractedEssenceCanBeAddedAndRemovedAgain) {
    e_info[1].flags = {ObjectFlag::str};
    item.name2 = 1;
    item.pval = 2;
    item.tohit = 5;
    item.todam = 7;
    work("bay");
    // Ten units come back for each point: a pval of 2 gives 20, and 5 + 7 points of to-hit and
    // to-dam give 120.
    EXPECT_EQ(essence_stock(Essence::str), 20);
    EXPECT_EQ(essence_stock(Essence::attack), 120);
    EXPECT_TRUE(has_no_special_name(item) && item.is_fully_known());

    work("ddaa\r");
    EXPECT_TRUE(object_has_flag(item, ObjectFlag::str));
    EXPECT_TRUE(last_message().starts_with("鍛冶師")) << last_message();
    EXPECT_EQ(item.pval, 1);
    EXPECT_EQ(essence_stock(Essence::str), 0);
    EXPECT_EQ(command_energy, normal_action_energy);

    work("cay");
    EXPECT_FALSE(object_has_flag(item, ObjectFlag::str));
    EXPECT_EQ(item.pval, 0);
}

TEST_F(SmithingTest, YieldFollowsCountCursesAndTheCap) {
    item = known(arrow, 20);
    item.extra_flags = {ObjectFlag::kill_good, ObjectFlag::sh_fire};
    item.cursed = CURSED;
    // One below the cap, so any larger yield has to be cut to the cap.
    essence_stock(Essence::res_fire) = max_essence_stock - 1;
    work("ba");
    EXPECT_EQ(essence_stock(Essence::slay_good), 30);
    EXPECT_EQ(essence_stock(Essence::brand_fire), 15);
    EXPECT_EQ(essence_stock(Essence::res_fire), max_essence_stock);
    EXPECT_EQ(item.number, 20);
}

TEST_F(SmithingTest, LackOfEssenceChangesNothing) {
    item.number = 2;
    essence_stock(Essence::str) = 60;
    // A copy of the whole object, since a refused attempt must leave every field alone, not just
    // the pval.
    const object_record before = item;
    work("ddaa3\r");
    EXPECT_EQ(last_message(), "エッセンスが足りない。");
    EXPECT_EQ(item, before);
    EXPECT_EQ(essence_stock(Essence::str), 60);
    EXPECT_EQ(command_energy, 0);
}

TEST_F(SmithingTest, StrengtheningRepeatsUpToTheLevelsLimit) {
    item.tohit = 5;
    item.todam = 4;
    essence_stock(Essence::attack) = 60;
    work("eaa");
    EXPECT_EQ(item.tohit, 5);
    EXPECT_EQ(item.todam, 5);
    // No keys are typed here; the menu choices come from the command recorded before.
    work("", 'n');
    EXPECT_EQ(last_message(), "改良に失敗した。");
    EXPECT_EQ(essence_stock(Essence::attack), 0);
}

TEST_F(SmithingTest, SlayingGlovesGiveTheirBonusesBack) {
    item = known(add_kind(Tval::gloves, sval::gloves::leather, "手袋"));
    essence_stock(Essence::attack) = 600;
    work("daia9\r");
    EXPECT_GE(item.todam, 2);
    EXPECT_EQ(essence_stock(Essence::attack), 0);
    work("cay");
    EXPECT_EQ(item.tohit + item.todam + item.xtra4, 0);
}

TEST_F(SmithingTest, CursorMenusLeadToAnActivation) {
    command_from_menu = true;
    essence_stock(Essence::res_acid) = 50;
    type("88\r8\r");
    // Queued between two groups of keys, so the menu is looked at before `work` adds the keys that
    // choose from it.
    expect_on_screen_then("火炎オーラ(焼棄+耐火炎)");
    work("\r2\r\r");
    EXPECT_EQ(describe_activation(item), "酸への耐性 : 50+d50ターン毎");
}

TEST_F(SmithingTest, StockListFitsOneScreen) {
    essence_stock(Essence::defence) = 77;
    type("a");
    // Runs while the list is still up; the space typed by `work` comes after it.
    screen.add_action([this] { EXPECT_TRUE(row(22).ends_with("防御           77")); });
    work(" ");
}

} // namespace
