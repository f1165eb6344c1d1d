/*
 * Runs the steps that use a staff, wand or rod on real items and checks what a use costs: the
 * turn, in command_energy, and the device's power, in pval for charges or timeout for a rod. Keys
 * are typed before a step runs, since its prompts read them. The steps share the player, the pack,
 * the floor objects and the k_info table, so each test sets up what it relies on. The later tests
 * also look at the failure rolls themselves and compare the state of the random generator to show
 * which draws were taken.
 */
#include "magic/device/device_steps.h"

#include <utility>

#include "core/key_input.h"
#include "core/message.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "magic/device/item_use.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "object/drop.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "support/game_test.h"
#include "support/random_mark.h"

namespace {

constexpr int sure_skill = 250;

class DeviceSteps : public GameTest {
protected:
    // The pack is emptied so that the stacks found later are the test's own, and the energy is
    // zeroed so that any other value comes from a step.
    DeviceSteps() {
        empty_inventory();
        player.skill_device = sure_skill;
        command_energy = 0;
        show_message();
    }

    ItemRef carried(Tval tval, int sval, int number = 1) {
        return ItemRef::in_inventory(player, give(tval, sval, number));
    }

    /// The skill is figured again by the passes that an effect may run.
    template <typename Step>
    void use(Step step, ItemRef item) {
        player.skill_device = sure_skill;
        step(item);
    }
};

TEST_F(DeviceSteps, AStaffUsedFromAStackIsSplitOff) {
    const ItemRef staff = carried(Tval::staff, sval::staff::detect_objects, 5);
    // The charges belong to each staff of the stack. One use parts the five into four that still
    // hold 8 and a single one that holds 7.
    staff->pval = 8;
    use(use_staff_step, staff);
    EXPECT_TRUE(said("杖をまとめなおした。"));
    int stacks = 0;
    for (int slot = 0; slot < slot::pack_size; ++slot) {
        const object_record& object = player.inventory[slot];
        if (!object.is(Tval::staff, sval::staff::detect_objects)) continue;
        ++stacks;
        EXPECT_EQ(object.pval, object.number == 4 ? 8 : 7);
    }
    // The loop checks only the stacks it meets, so the count is what proves that the split took
    // place.
    EXPECT_EQ(stacks, 2);
    EXPECT_EQ(command_energy, normal_action_energy);
}

TEST_F(DeviceSteps, RodStacksChargeTogether) {
    const ItemRef rods = carried(Tval::rod, sval::rod::illumination, 3);
    // Each zap adds the kind's charging time to the one timeout of the stack: 50, 100, 150. At
    // 150, which is 3 times 50, all three rods are charging and a fourth zap is refused without
    // adding more.
    k_info[rods->kind].pval = 50;
    // A known rod of illumination asks for no direction, so no key is typed for it.
    k_info[rods->kind].aware = true;
    for (int zap = 1; zap <= 3; ++zap) {
        use(use_rod_step, rods);
        EXPECT_EQ(rods->timeout, 50 * zap);
    }
    use(use_rod_step, rods);
    EXPECT_TRUE(said("そのロッドはまだ充填中です。"));
    EXPECT_EQ(rods->timeout, 150);
    EXPECT_EQ(command_energy, normal_action_energy) << "a charging rod costs the turn";

    const ItemRef single = carried(Tval::rod, sval::rod::detect_doors);
    // A single turn left is enough to refuse a lone rod, with a different message from that of a
    // stack.
    single->timeout = 1;
    k_info[single->kind].aware = true;
    use(use_rod_step, single);
    EXPECT_TRUE(said("このロッドはまだ魔力を充填している最中だ。"));
}

TEST_F(DeviceSteps, AWandSpendsACharge) {
    add_monster({3, 8});
    const ItemRef wand = carried(Tval::wand, sval::wand::magic_missile);
    wand->pval = 2;
    type("6");
    use(use_wand_step, wand);
    EXPECT_EQ(wand->pval, 1);

    wand->pval = 0;
    // The empty wand gets a direction too. Unlike a cancelled prompt, finding it empty costs the
    // turn, and the wand is marked as empty.
    type("6");
    use(use_wand_step, wand);
    EXPECT_TRUE(said("この魔法棒にはもう魔力が残っていない。"));
    EXPECT_TRUE(wand->ident.has(Ident::empty));
    EXPECT_EQ(command_energy, normal_action_energy);
}

TEST_F(DeviceSteps, RefusalsBeforeTheTurnCostNothing) {
    const ItemRef wand = carried(Tval::wand, sval::wand::magic_missile);
    wand->pval = 5;
    // ESC at the direction prompt ends the use before any energy or charge is spent.
    type("\033");
    use(use_wand_step, wand);
    EXPECT_EQ(command_energy, 0);
    EXPECT_EQ(wand->pval, 5);

    // Two staffs in one pile on the floor: such a pile has to be picked up before one of them can
    // be used.
    const int pile =
        drop_object_near(make_plain_object(Tval::staff, sval::staff::light).with_number(2), -1, player.pos());
    use_staff_step(ItemRef::on_floor(pile));
    EXPECT_TRUE(said("まずは杖を拾わなければ。"));
    EXPECT_EQ(command_energy, 0);
}

TEST_F(DeviceSteps, BerserkersFailWithEveryDevice) {
    become({.class_index = Class::berserker});
    // Set after become(), which makes a new character, so that the failure comes from the class
    // and not from a low skill.
    player.skill_device = sure_skill;
    empty_inventory();
    const ItemRef staff = carried(Tval::staff, sval::staff::light);
    staff->pval = 3;
    use(use_staff_step, staff);
    EXPECT_TRUE(said("杖をうまく使えなかった。"));
    EXPECT_EQ(staff->pval, 3);
    // Even level 0 does not help, whichever of the two rolls is made.
    EXPECT_TRUE(staff_or_wand_fails(player, 0));
    EXPECT_TRUE(rod_or_activation_fails(player, 0));
}

// A Berserker's failure is the last test of the roll: the draws of the roll are taken all the same, as for anyone
// of the same skill.
TEST_F(DeviceSteps, ABerserkersDeviceRollTakesItsDrawsBeforeItFails) {
    const RandomMark start;
    const auto draws_of = [&](Class class_index, bool (*roll)(const creature_record&, int), int skill) {
        player.class_index = class_index;
        player.skill_device = static_cast<std::int16_t>(skill);
        // Both classes roll from the same generator state, so equal states afterwards mean that
        // the same draws were taken.
        rng_table = start.table;
        rng_index = start.index;
        roll(player, 10);
        return std::pair(rng_table, rng_index);
    };
    // Against the device level of 10, one skill lies below and the other above, so the roll is
    // tried on both sides.
    for (const int skill : {0, 40}) {
        SCOPED_TRACE(skill);
        for (const auto roll : {staff_or_wand_fails, rod_or_activation_fails}) {
            const auto warrior = draws_of(Class::warrior, roll, skill);
            EXPECT_TRUE(draws_of(Class::berserker, roll, skill) == warrior);
        }
    }
}

// A staff or wand that is beyond the player first draws for its rescue, and only then finds that time stands still;
// the roll proper, and every draw of a rod's roll, come after that refusal.
TEST_F(DeviceSteps, InStoppedTimeOnlyAStaffOrWandBeyondThePlayerHasDrawnForItsRescue) {
    struct Case {
        Tval tval;
        int sval;
        int skill;
        // Whether one draw is expected before the refusal; otherwise the generator must not move
        // at all.
        bool rescue_drawn;
    };
    constexpr Case cases[] = {
        {Tval::staff, sval::staff::light, 0, true},
        {Tval::wand, sval::wand::magic_missile, 0, true},
        {Tval::staff, sval::staff::light, sure_skill, false},
        {Tval::rod, sval::rod::illumination, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.tval) << " skill " << c.skill);
        const ItemRef device = carried(c.tval, c.sval);
        device->pval = 3;
        k_info[device->kind].aware = true;
        player.skill_device = static_cast<std::int16_t>(c.skill);
        show_message();
        discard_keys_pending = false; // the refusal of the case before throws typed keys away
        // The margin of skill over the damped level. With skill 0 and a level of 5, say, it is -5,
        // and the rescue draws from random_below(9).
        const int chance = c.skill - damped_device_level(k_info[device->kind].level);
        const RandomMark start;
        // The test takes the expected draw itself, marks the state it leads to, then rewinds the
        // generator. The step must arrive at that same mark.
        if (c.rescue_drawn) random_below(4 - chance);
        const RandomMark expected;
        rng_table = start.table;
        rng_index = start.index;
        rng_simple_state = start.simple_state;

        const ScopedValue stopped(player_time_stop, true);
        // The wand asks for its direction before it gets as far as the refusal.
        if (c.tval == Tval::wand) type("6");
        const auto step = c.tval == Tval::staff ? use_staff_step : c.tval == Tval::wand ? use_wand_step : use_rod_step;
        step(device);
        EXPECT_TRUE(said("止まった時の中ではうまく働かないようだ。"));
        EXPECT_TRUE(expected.untouched());
        EXPECT_EQ(device->pval, 3);
        // Staffs of light appear in two cases; one left in the pack could stack with the next.
        empty_inventory();
    }
}

TEST_F(DeviceSteps, HighLevelsCountHalf) {
    // Only the part above 50 is halved: 70 gives 50 + 20 / 2 = 60, while 50 stays as it is.
    EXPECT_EQ(damped_device_level(70), 60);
    EXPECT_EQ(damped_device_level(50), 50);
}

TEST_F(DeviceSteps, AManaStormStaffOnTheFloorMayDestroyItself) {
    become({.class_index = Class::mage});
    player.skill_device = sure_skill;
    const int pile = drop_object_near(make_plain_object(Tval::staff, sval::staff::mana_storm), -1, player.pos());
    // Copied before the use, because the storm may destroy the staff and its entry could then no
    // longer be asked.
    const int kind = object_list[pile].kind;
    // With one charge there are two good endings: the staff is gone, or it lies there with 0
    // charges.
    object_list[pile].pval = 1;
    // Made unknown first, so that the later check shows that this use taught the kind.
    k_info[kind].aware = false;
    use_staff_step(ItemRef::on_floor(pile));
    EXPECT_TRUE(said("強力な魔力が敵を引き裂いた！"));
    EXPECT_TRUE(k_info[kind].aware);
    EXPECT_TRUE(!object_list[pile].exists() || object_list[pile].pval == 0);
}

} // namespace
