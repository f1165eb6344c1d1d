/*
 * Calls the town's item services directly, with no town map or walking involved. A test puts items
 * in the pack, queues the keys for the prompts with answer_in_turn, runs the action, then checks
 * its result, the message and the gold. The keys have to be queued first because the action reads
 * them as it runs. Prices are worked out again here from the item's kind or value, so a changed
 * price rule must be changed here too.
 */
#include <stdexcept>

#include "core/encoding.h"
#include "core/format.h"
#include "core/saved_screen.h"
#include "core/text.h"
#include "model/object_kind.h"
#include "model/personality.h"
#include "model/slot.h"
#include "model/sval.h"
#include "object/describe/describe_object.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"
#include "object/value.h"
#include "support/game_test.h"
#include "town/item_services.h"
#include "town/weapon_comparison.h"

namespace {

class ItemServices : public GameTest {
protected:
    ItemServices() {
        empty_inventory();
        player.gold = 100000;
    }

    // Gives the player an item and returns the pack slot it landed in, with the known flag set.
    // The reference names the slot and not the item, so use it before anything else comes in;
    // after that, find the item with in_pack.
    object_record& carried(Tval tval, int sval, int number = 1) {
        object_record& object = player.inventory[give(tval, sval, number)];
        object.ident |= Ident::known;
        return object;
    }

    /// The pack is sorted as items come in, so an item is looked for once all are in.
    object_record& in_pack(Tval tval) {
        for (int slot = 0; slot < slot::pack_size; ++slot) {
            if (player.inventory[slot].tval == tval) return player.inventory[slot];
        }
        throw std::runtime_error("not carried");
    }

    const ObjectKind& kind_of(const object_record& object) const { return k_info[object.kind]; }
};

struct HitCase {
    int to_hit;
    int skill;
    Personality personality;
    int armour_class;
    int chance;
};

// In these cases the chance runs from 5 to 95. A to-hit of 5 with skill 35 gives the same 25 as a
// to-hit of 0 with skill 50, so a point of to-hit weighs as much as three of skill there. The lazy
// personality turns 95 into 90.
TEST_F(ItemServices, HitChancesFollowSkillAndArmour) {
    const HitCase cases[] = {
        {0, 50, Personality::ordinary, 0, 95},  {0, 50, Personality::ordinary, 50, 25},
        {0, 50, Personality::ordinary, 200, 5}, {5, 35, Personality::ordinary, 50, 25},
        {0, 0, Personality::ordinary, 0, 5},    {0, 50, Personality::lazy, 0, 90},
    };
    for (const HitCase& test : cases) {
        player.hand_to_hit[0] = 0;
        player.skill_melee = static_cast<std::int16_t>(test.skill);
        player.personality = test.personality;
        EXPECT_EQ(hit_chance(test.to_hit, test.armour_class), test.chance) << test.skill << " " << test.armour_class;
    }
    player.personality = Personality::ordinary;
}

TEST_F(ItemServices, ComparingTheWieldedWeaponWithItselfShowsTwinColumns) {
    object_record& sword = player.inventory[slot::first_hand];
    sword = make_plain_object(Tval::sword, 5);
    settle();
    const object_record before = sword;
    answer_in_turn({"/", "a", "/", "a", " "});
    EXPECT_TRUE(compare_weapons_action());
    // These rows show the two weapons side by side, split at byte 38; row 6 is left out of the
    // comparison. The size check comes first because substr(38) throws on a line shorter than
    // that.
    for (int y = 2; y <= 9; ++y) {
        if (y == 6) continue;
        const std::string& line = last_question[y];
        ASSERT_GE(line.size(), 40U) << y;
        EXPECT_EQ(trim_text(line.substr(0, 38)), trim_text(line.substr(38))) << cp932_to_utf8(line);
    }
    EXPECT_EQ(player.inventory[slot::first_hand].kind, before.kind);
    EXPECT_EQ(screen_saved_count, 0);
}

TEST_F(ItemServices, NoWeaponToCompare) {
    player.inventory[slot::first_hand] = {};
    settle();
    EXPECT_FALSE(compare_weapons_action());
    EXPECT_TRUE(said("比べるものがありません。"));
    EXPECT_EQ(screen_saved_count, 0);
}

TEST_F(ItemServices, TheArmourScreenFiguresEvasionAndReduction) {
    // The leading blanks are part of the match, so "  7%" is not found in " 17%". An armour class
    // of -10 gives 0% and not a negative figure.
    const std::pair<int, const char*> cases[] = {{18, "  7%"}, {200, " 60%"}, {-10, "  0%"}};
    for (const auto& [armour_class, reduction] : cases) {
        answer_in_turn({" "});
        EXPECT_TRUE(armour_class_info_action(armour_class));
        EXPECT_TRUE(contains_text(last_question[3], reduction)) << armour_class;
        EXPECT_EQ(screen_saved_count, 0);
    }
    // In the sums below each division drops its remainder in turn: 18 * 3 / 4 is 13, 1300 / 60 is
    // 21, 194 / 10 is 19 and 7068 / 100 is 70.
    answer_in_turn({" "});
    armour_class_info_action(18);
    // Against level 0: 18 * 3 / 4 * 100 / 60 = 21, so (21 * 9 + 5) / 10 + 5 = 24; and (100 - 24) * 93 / 100 = 70.
    EXPECT_TRUE(contains_text(last_question[6], " 24%"));
    EXPECT_TRUE(contains_text(last_question[7], " 70"));
    EXPECT_TRUE(contains_text(last_question[2], "あなたの現在のAC:  18"));
}

struct EnchantCase {
    int level;
    int bonus;   ///< Already on the weapon.
    bool raised; ///< One of the bonuses went up.
};

TEST_F(ItemServices, EnchantingStopsAtTheBoundOfTheLevel) {
    // The bound is a fifth of the level, rounded down. Level 12 allows +2, so a +0 sword can rise
    // and a +2 sword cannot; level 4 allows 0; level 40 allows +8, one above the +7 given.
    const EnchantCase cases[] = {{12, 0, true}, {12, 2, false}, {4, 0, false}, {40, 7, true}};
    for (const EnchantCase& test : cases) {
        empty_inventory();
        player.gold = 1000;
        player.level = static_cast<std::int16_t>(test.level);
        object_record& sword = carried(Tval::sword, 5, 2);
        sword.tohit = sword.todam = static_cast<std::int16_t>(test.bonus);
        answer_in_turn({"a"});
        // Forced tries may still fail on a high bonus; a weapon below +3 always takes one.
        const bool done = enchant_item_action(1, 100, 1, 0);
        if (test.bonus < 3 || !done) {
            EXPECT_EQ(done, test.raised) << test.level << " " << test.bonus;
        }
        // The price of 100 is taken for each of the two swords, 1000 - 200 = 800, and only when
        // the enchanting succeeds.
        EXPECT_EQ(player.gold, done ? 800 : 1000) << test.level;
        if (!done) {
            EXPECT_TRUE(said("改良に失敗した。"));
        }
        EXPECT_LE(std::max(sword.tohit, sword.todam), std::max(test.bonus, test.level / 5));
    }
}

TEST_F(ItemServices, EnchantingAStackNeedsGoldForEachItem) {
    player.level = 30;
    player.gold = 150;
    carried(Tval::sword, 5, 2);
    answer_in_turn({"a"});
    EXPECT_FALSE(enchant_item_action(1, 100, 1, 0));
    EXPECT_TRUE(said("を改良するだけのゴールドがありません！"));
    EXPECT_EQ(player.gold, 150);
}

TEST_F(ItemServices, RechargingAWandStackFillsIt) {
    object_record& wands = carried(Tval::wand, sval::wand::teleport_other, 3);
    const int full = kind_of(wands).pval * 3;
    ASSERT_GT(full, 1);
    wands.pval = 1;
    answer_in_turn({"a", "a\r"});
    EXPECT_TRUE(recharge_item_action());
    EXPECT_EQ(wands.pval, full);
    // One charge costs a tenth of the kind's cost, but at least 10: a cost of 90 gives 10, and
    // 2000 gives 200. The player pays for the full - 1 charges that the stack lacked.
    const int each = std::max<int>(kind_of(wands).cost / 10, 10);
    EXPECT_EQ(player.gold, 100000 - each * (full - 1));
}

TEST_F(ItemServices, ARodIsPricedByItsTimeout) {
    object_record& rod = carried(Tval::rod, sval::rod::identify);
    const ObjectKind& kind = kind_of(rod);
    ASSERT_GT(kind.pval, 0);
    rod.timeout = 0;
    answer_in_turn({"a"});
    EXPECT_FALSE(recharge_item_action());
    EXPECT_TRUE(said("それは再充填する必要はありません。"));

    rod.timeout = 300;
    // At level 20 with a pval of 10 this would be 300 * 20 * 50 / 10 = 30000. The gold below is
    // counted from the full 100000, so the refused attempt above must have cost nothing.
    const int price = 300 * kind.level * 50 / kind.pval;
    answer_in_turn({"a", "y"});
    EXPECT_TRUE(recharge_item_action());
    EXPECT_EQ(rod.timeout, 0);
    EXPECT_EQ(player.gold, 100000 - price);
}

TEST_F(ItemServices, RechargingEverythingAddsTheCostsUp) {
    carried(Tval::staff, sval::staff::darkness);
    carried(Tval::rod, sval::rod::identify);
    object_record& staff = in_pack(Tval::staff);
    staff.pval = 0;
    object_record& rod = in_pack(Tval::rod);
    rod.timeout = 100;
    const int staff_cost = std::max<int>(kind_of(staff).cost / 10, 10) * kind_of(staff).pval;
    const int rod_cost = kind_of(rod).level * 100 * 50 / kind_of(rod).pval;
    answer_in_turn({"y"});
    EXPECT_TRUE(recharge_all_action());
    EXPECT_TRUE(said(format_text("＄%d で再充填しました。", staff_cost + rod_cost)));
    EXPECT_EQ(player.gold, 100000 - staff_cost - rod_cost);

    EXPECT_FALSE(recharge_all_action());
    EXPECT_TRUE(said("充填する必要はありません。"));
}

struct ResizeCase {
    int size_extra;
    int body_size;
    const char* text;
    int size_extra_after;
};

TEST_F(ItemServices, ResizingMovesOneStepTowardsTheBody) {
    // The mail's size is 10 plus size_extra. A body of 12 moves it to 11 and a body of 8 to 9, one
    // step a visit; a body of 10 already fits. At 15 for a body of 20 it is still too small, but
    // can be altered no further.
    const ResizeCase cases[] = {
        {0, 12, "の大きさを調整した。", 1},
        {0, 8, "の大きさを調整した。", -1},
        {0, 10, "改良の必要はありません。", 0},
        {5, 20, "これ以上改良できない。", 5},
    };
    for (const ResizeCase& test : cases) {
        empty_inventory();
        player.gold = 100000;
        player.level = 40;
        player.body_size = static_cast<std::int16_t>(test.body_size);
        object_record& mail = carried(Tval::soft_armour, 1);
        mail.size = 10;
        mail.size_extra = static_cast<std::int16_t>(test.size_extra);
        const int price = object_known_value(mail) / 5;
        answer_in_turn({"a", "y"});
        const bool done = resize_item_action();
        EXPECT_TRUE(said(test.text)) << test.text;
        // The message names the armour as it now is, with its new size.
        if (done) {
            EXPECT_TRUE(said(describe_object(player, mail) + "の大きさを調整した。"));
        }
        EXPECT_EQ(mail.size_extra, test.size_extra_after) << test.text;
        EXPECT_EQ(player.gold, done ? 100000 - price : 100000) << test.text;
    }
}

} // namespace
