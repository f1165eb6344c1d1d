/*
 * Exercises the store of a Magic-Eater: how charges are counted, spent through the menu, gained by
 * absorbing a device and refilled. An entry has a count and a value, and the value is read in two
 * ways: for staffs and wands it is charge that a use takes away, for rods it is recharge time that
 * a use adds. The tests set both numbers directly, run a command or query, and compare the value
 * and the energy spent.
 */
#include "magic/device/absorbed_device.h"

#include "core/message.h"
#include "magic/device/absorbed_menu.h"
#include "magic/device/absorbed_store.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "object/make/make_object.h"
#include "support/game_test.h"

namespace {

class AbsorbedDevices : public GameTest {
protected:
    // The pack is emptied after the character is made, and command_energy is zeroed last, so what
    // a test reads there was spent by its own command.
    AbsorbedDevices() {
        become({.class_index = Class::magic_eater, .level = 30});
        empty_inventory();
        show_message();
        command_energy = 0;
    }

    // Staffs, wands and rods share one range of entries. Staffs start at 0, so a staff's sval is
    // its entry, while a rod's is offset by first_absorbed_rod.
    static constexpr int light_rod = first_absorbed_rod + sval::rod::illumination;
    static constexpr int light_staff = sval::staff::light;
};

TEST_F(AbsorbedDevices, RodsChargeInSixteenths) {
    // One rod with a pval of 50 needs 50 * 16 = 800. Of two rods, a value of 800 therefore leaves
    // one ready, and 1600 has both charging.
    k_info[absorbed_entry_kind(light_rod)].pval = 50;
    player.absorbed_device_count(light_rod) = 2;
    player.absorbed_device_value(light_rod) = 800;
    EXPECT_TRUE(absorbed_entry_usable(player, light_rod));
    EXPECT_EQ(absorbed_rods_charging(player, light_rod), 1);
    player.absorbed_device_value(light_rod) = 1600;
    EXPECT_FALSE(absorbed_entry_usable(player, light_rod));
    EXPECT_EQ(absorbed_rods_charging(player, light_rod), 2);

    player.absorbed_device_count(light_staff) = 5;
    // One point short of a unit rounds down to no charges, however many staffs the entry counts.
    player.absorbed_device_value(light_staff) = absorbed_charge_unit - 1;
    EXPECT_EQ(absorbed_charges(player, light_staff), 0);
    EXPECT_FALSE(absorbed_entry_usable(player, light_staff));
}

TEST_F(AbsorbedDevices, AStaffsPowerIsUsedFromTheMenuAndSpendsACharge) {
    player.absorbed_device_count(light_staff) = 3;
    player.absorbed_device_value(light_staff) = 2 * absorbed_charge_unit;
    // Level 50 and the highest stats bring the fail chance to 0. It is asserted before the use, so
    // that a random failure cannot decide the result.
    player.level = 50;
    player.stat_index.fill(high_stat_index);
    ASSERT_EQ(absorbed_power_fail_chance(player, light_staff), 0);
    // The first letter picks the group of staffs, the second the entry within it.
    answer_in_turn({"a", "i"});
    command_use_absorbed_device(false);
    EXPECT_EQ(player.absorbed_device_value(light_staff), absorbed_charge_unit);
    EXPECT_EQ(command_energy, normal_action_energy);
}

TEST_F(AbsorbedDevices, NothingAbsorbedNothingToCast) {
    // No answer is queued: with an empty store the command refuses before it asks anything, and
    // takes no time.
    command_use_absorbed_device(false);
    EXPECT_TRUE(said("魔法を覚えていない！"));
    EXPECT_EQ(command_energy, 0);

    player.absorbed_device_count(light_staff) = 1;
    // The group of rods is chosen while the store holds just a staff, so this refusal comes after
    // the group question.
    answer_in_turn({"c"});
    command_use_absorbed_device(false);
    EXPECT_TRUE(said("その種類の魔法は覚えていない！"));
}

TEST_F(AbsorbedDevices, AbsorbingTakesTheWholeStack) {
    object_record wand = make_plain_object(Tval::wand, sval::wand::magic_missile);
    wand.number = 2;
    wand.pval = 10;
    // The first wand brings its share of the charges in full; the second, to an entry that is no longer empty,
    // only a random part of its share as capacity.
    wand.ident.set(Ident::known);
    // The ration fills the first slot, which puts the wands in the second and makes their letter
    // b.
    give(Tval::food, sval::food::ration);
    player.inventory[1] = wand;
    ++player.pack_count;
    answer_in_turn({"b"});
    EXPECT_TRUE(absorb_device_magic());
    const int entry = first_absorbed_wand + sval::wand::magic_missile;
    const int count = player.absorbed_device_count(entry);
    // Two wands with 10 charges have a share of 5 each. The first adds 5 and the second from 1 to
    // 3, hence 6 to 8 in all.
    EXPECT_GE(count, 6);
    EXPECT_LE(count, 8);
    EXPECT_EQ(player.absorbed_device_value(entry), count * absorbed_charge_unit);
    EXPECT_FALSE(player.inventory[1].exists() && player.inventory[1].tval == Tval::wand);
    EXPECT_TRUE(said("の魔力を取り込んだ。"));
}

TEST_F(AbsorbedDevices, UnknownDevicesAreRefused) {
    give(Tval::staff, sval::staff::light);
    // Being unaware of the kind is what brings the refusal, so the flag is cleared after the staff
    // is given.
    k_info[player.inventory[0].kind].aware = false;
    answer_in_turn({"a"});
    EXPECT_FALSE(absorb_device_magic());
    EXPECT_TRUE(said("鑑定されていないと取り込めない。"));
}

TEST_F(AbsorbedDevices, RestoringManaRefillsTheStore) {
    player.absorbed_device_count(light_staff) = 12;
    player.absorbed_device_value(light_staff) = 0;
    k_info[absorbed_entry_kind(light_rod)].pval = 10;
    player.absorbed_device_count(light_rod) = 1;
    player.absorbed_device_value(light_rod) = 1000;
    refill_absorbed_devices(player);
    // Refilling moves the two values in opposite directions: the staffs gain four units of charge
    // from nothing, while the rod's waiting time drops by 480.
    EXPECT_EQ(player.absorbed_device_value(light_staff), 4 * absorbed_charge_unit);
    EXPECT_EQ(player.absorbed_device_value(light_rod), 1000 - 480);
}

} // namespace
