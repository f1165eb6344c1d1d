/*
 * Applies item effects to the player's pack, equipment and floor, and checks the changed items
 * along with the totals that depend on them, such as gold and carried weight. Effects that ask for
 * an item read keys typed beforehand, so answer() has to come before the call. Several tests hold
 * a reference to an inventory slot and read the result through it.
 */
#include "core/message.h"
#include "effect/item/brand.h"
#include "effect/item/charges.h"
#include "effect/item/curses.h"
#include "effect/item/enchant.h"
#include "effect/item/fetch.h"
#include "effect/item/identify.h"
#include "effect/item/transmute.h"
#include "model/ego_id.h"
#include "model/grid.h"
#include "model/object_kind.h"
#include "model/sval.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "object/value.h"
#include "support/game_test.h"

namespace {

class ItemEffects : public GameTest {
protected:
    // With nothing carried or worn at the start, the first item a test adds is choice "a" at the
    // prompt.
    ItemEffects() { empty_inventory(); }

    /// Types the answers to the next prompt, without a more-prompt in the way.
    void answer(std::string_view keys) {
        show_message();
        type(keys);
    }

    // Writes straight into the slot, so the equipment count is raised by hand. It goes up on every
    // call, so use a slot once per test.
    object_record& wear(int which, Tval tval, int sval) {
        ++player.equip_count;
        return player.inventory[which] = make_plain_object(tval, sval);
    }
};

TEST_F(ItemEffects, EnchantmentStopsAtFifteenUnlessForced) {
    object_record sword = make_plain_object(Tval::sword, sval::sword::dagger);
    EXPECT_TRUE(enchant_object_bonus(player, sword, 20000, Enchant::to_hit));
    EXPECT_EQ(sword.tohit, 15);
    EXPECT_EQ(sword.todam, 0);
    EXPECT_TRUE(enchant_object_bonus(player, sword, 2, Enchant::to_hit | Enchant::forced));
    EXPECT_EQ(sword.tohit, 17);
}

TEST_F(ItemEffects, WeaponTakesOneBrandOnly) {
    object_record& sword = wear(slot::first_hand, Tval::sword, sval::sword::dagger);
    answer("\033");
    EXPECT_FALSE(add_weapon_brand(player, WeaponBrand::fire));
    answer("a");
    EXPECT_TRUE(add_weapon_brand(player, WeaponBrand::keen));
    answer("a");
    // The result is true although the brand fails: the weapon already has one, so name2 stays at
    // sharpness and a message tells of the failure.
    EXPECT_TRUE(add_weapon_brand(player, WeaponBrand::fire));
    EXPECT_EQ(sword.name2, ego_id::sharpness);
    EXPECT_GT(sword.pval, 0);
    EXPECT_EQ(sword.discount, 99);
    EXPECT_TRUE(said("属性付加に失敗した。"));
}

TEST_F(ItemEffects, CursesLiftByTheirGrade) {
    object_record& light = wear(slot::first_hand, Tval::sword, sval::sword::dagger);
    object_record& heavy = wear(slot::body, Tval::soft_armour, sval::soft_armour::robe);
    object_record& divine = wear(slot::cloak, Tval::cloak, sval::cloak::plain);
    light.cursed = CURSED | CURSE_FEAR;
    heavy.cursed = CURSED | HEAVY_CURSE;
    divine.cursed = CURSED | DIVINE_CURSE | CURSE_FEAR;

    // The weak call lifts the light curse alone, hence 1. The strong one lifts the heavy curse,
    // again 1; the divine item loses CURSE_FEAR but stays cursed and is not counted.
    EXPECT_EQ(lift_curses_from_equipment(player, false), 1);
    EXPECT_TRUE(heavy.is_cursed());
    EXPECT_EQ(lift_curses_from_equipment(player, true), 1);
    EXPECT_EQ(divine.cursed, CURSED | DIVINE_CURSE);
}

TEST_F(ItemEffects, RechargingHidesTheChargesAndTooLittlePowerBreaksTheStaff) {
    object_record& staff = player.inventory[give(Tval::staff, sval::staff::light)];
    staff.pval = 0;
    answer("a");
    EXPECT_TRUE(identify_chosen_item(player));
    EXPECT_TRUE(staff.ident.has(Ident::known));

    answer("a");
    EXPECT_TRUE(recharge_device(player, 100000));
    EXPECT_GT(staff.pval, 0);
    EXPECT_FALSE(staff.ident.has(Ident::known));
    answer("a");
    // Still true when the staff is destroyed, so the result does not tell whether the recharge
    // worked.
    EXPECT_TRUE(recharge_device(player, -100));
    EXPECT_EQ(player.pack_count, 0);
}

TEST_F(ItemEffects, AbsorbingSplitsAStackOfStaffsWithoutChangingItsWeight) {
    player.inventory[give(Tval::staff, sval::staff::light, 3)].pval = 5;
    const int weight = player.carried_weight;
    answer("a");
    EXPECT_TRUE(absorb_item_magic(100000));
    ASSERT_EQ(player.pack_count, 2);
    // Three staffs with 5 charges hold 15. One is split off and drained by a charge, which leaves
    // 2 * 5 + 1 * 4 = 14.
    EXPECT_EQ(player.inventory[0].pval * player.inventory[0].number +
                  player.inventory[1].pval * player.inventory[1].number,
              14);
    EXPECT_EQ(player.carried_weight, weight);
}

TEST_F(ItemEffects, AlchemyPaysAThirdAndMundanityLeavesOneItem) {
    const object_record& potions = player.inventory[give(Tval::potion, sval::potion::speed, 5)];
    // Worked out before the sale, while the stack is whole. The division comes first, for one
    // potion: a value of 50 would pay 16 * 2 = 32, not 100 / 3 = 33.
    const int expected_gold = player.gold + object_true_value(potions) / 3 * 2;
    answer("a2\ry");
    EXPECT_TRUE(turn_item_into_gold(player));
    EXPECT_EQ(player.gold, expected_gold);
    EXPECT_EQ(potions.number, 3);

    answer("a");
    EXPECT_TRUE(make_item_mundane(player));
    EXPECT_EQ(potions.number, 1);
    EXPECT_EQ(player.carried_weight, potions.wgt);
}

TEST_F(ItemEffects, FetchTakesTheTopOfTheFirstPileInReach) {
    build_floor({"########", "#.#.@..#", "########"});
    const object_record ration = make_plain_object(Tval::food, sval::food::ration);
    add_object_to_grid(ration, {1, 1});
    const int below = add_object_to_grid(ration, {1, 6});
    const int top = add_object_to_grid(ration, {1, 6});

    // Neither throw brings anything: to the west the wall at x 2 shields the ration at x 1, and no
    // target has been set for the other.
    for (const int direction : {4, direction_target}) fetch_object(player, direction, 1000, false);
    EXPECT_TRUE(objects_at(player.pos()).empty());
    fetch_object(player, 6, 1000, false);
    EXPECT_EQ(cell_at(player.pos()).first_object, top);
    EXPECT_EQ(objects_at(player.pos()).size(), 1);
    EXPECT_EQ(cell_at({1, 6}).first_object, below);
}

} // namespace
