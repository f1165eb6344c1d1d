/*
 * Runs the wield, take-off and drop commands with scripted answers to their prompts, then checks
 * what moved between pack and equipment, what was said and how much energy the command cost. Each
 * test first fills the pack with give() or the slots with wear(), then queues its answers, and
 * only then calls the command, which reads them in order. The results are read from the shared
 * player record and from command_energy.
 */
#include <limits>

#include "core/command_state.h"
#include "game/command/wield.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "object/describe/describe_object.h"
#include "object/make/make_object.h"
#include "support/game_test.h"

namespace {

class Wielding : public GameTest {
protected:
    // With the pack empty, the first item given lands in slot 0 and answers to the letter "a". A
    // body size of 100 makes an item's size equal to its fit in percent, and zero energy lets any
    // charge show.
    Wielding() {
        empty_inventory();
        player.body_size = 100;
        command_energy = 0;
    }

    /// Puts a plain object straight into an equipment slot.
    void wear(int which, Tval tval, int sval) {
        // Bypasses the wield command, so weight and count are added by hand. The slot must be
        // empty beforehand, or the replaced item would stay counted.
        player.inventory[which] = make_plain_object(tval, sval).with_number(1);
        player.carried_weight += player.inventory[which].wgt;
        ++player.equip_count;
        settle();
    }

    // Counts the occupied slots afresh, as an independent check on the running equip_count.
    int worn_count() const {
        int count = 0;
        for (int which = slot::first_equipment; which < slot::count; ++which) count += player.inventory[which].exists();
        return count;
    }

    /// The letter that chooses an equipment slot in the item prompt.
    static char letter_of(int which) { return static_cast<char>('a' + which - slot::first_equipment); }
};

TEST_F(Wielding, OneDaggerOfAStackGoesToTheHandAndTheWeightStays) {
    give(Tval::sword, sval::sword::dagger, 3);
    // Taken before wielding: the dagger only moves from pack to hand, so the total must not
    // change.
    const int weight = player.carried_weight;
    answer_in_turn({"a"});
    wield_command();
    EXPECT_EQ(player.inventory[slot::first_hand].tval, Tval::sword);
    EXPECT_EQ(player.inventory[slot::first_hand].number, 1);
    EXPECT_EQ(player.inventory[0].number, 2);
    EXPECT_EQ(player.carried_weight, weight);
    EXPECT_EQ(player.equip_count, 1);
    EXPECT_EQ(command_energy, normal_action_energy);
    EXPECT_TRUE(said("を右手に装備した。"));
}

// The answers pick the shield and then the first hand. Normally the short sword moves over to the
// first hand and the shield takes the second; a cursed short sword cannot move, so the shield goes
// into the first hand itself. The dagger ends in the pack both ways.
TEST_F(Wielding, AShieldTakesTheSecondHandAndTheFirstHandsWeaponComesOff) {
    for (const bool cursed_second : {false, true}) {
        SCOPED_TRACE(cursed_second);
        empty_inventory();
        wear(slot::first_hand, Tval::sword, sval::sword::dagger);
        wear(slot::second_hand, Tval::sword, sval::sword::short_sword);
        if (cursed_second) player.inventory[slot::second_hand].cursed = CURSED;
        give(Tval::shield, sval::shield::small_leather);
        answer_in_turn({"a", std::string(1, letter_of(slot::first_hand))});
        wield_command();

        if (cursed_second) {
            EXPECT_EQ(player.inventory[slot::first_hand].tval, Tval::shield);
            EXPECT_EQ(player.inventory[slot::second_hand].sval, sval::sword::short_sword);
        } else {
            EXPECT_TRUE(said("を右手に構えなおした。"));
            EXPECT_EQ(player.inventory[slot::first_hand].sval, sval::sword::short_sword);
            EXPECT_EQ(player.inventory[slot::second_hand].tval, Tval::shield);
        }
        EXPECT_EQ(player.inventory[0].sval, sval::sword::dagger) << "the replaced weapon is in the pack";
        EXPECT_EQ(player.equip_count, worn_count());
    }
}

TEST_F(Wielding, ANewShieldReplacesTheOldOneBesideAWeaponWithoutAsking) {
    wear(slot::first_hand, Tval::sword, sval::sword::dagger);
    wear(slot::second_hand, Tval::shield, sval::shield::small_leather);
    give(Tval::shield, sval::shield::small_leather);
    answer_in_turn({"a"});
    wield_command();
    EXPECT_FALSE(said("どちらの手に装備しますか?"));
    EXPECT_EQ(player.inventory[slot::first_hand].tval, Tval::sword);
    EXPECT_EQ(player.inventory[slot::second_hand].tval, Tval::shield);
    EXPECT_EQ(player.inventory[0].tval, Tval::shield) << "the old shield is in the pack";
    // Described after the command, when the old shield already lies in pack slot 0, hence the
    // letter (a).
    EXPECT_TRUE(said(describe_object(player.inventory[0]) + "(a)を装備からはずした。"))
        << "the shield taken off is named with its pack letter";
    EXPECT_EQ(command_energy, normal_action_energy);
}

// Fit is the item's size as a percentage of the body's. Soft armour is worn from 76 to 149 and
// refused at 75 and 150; a cloak needs 21 and has no upper limit in these rows. Size 0 counts as a
// fit of 100. Size 400 on a body of 1 would give 40000, so the stored value stops at the 16-bit
// maximum. The fit is recorded even when the item is refused.
TEST_F(Wielding, ArmourThatDoesNotFitIsRefusedWithoutTakingTime) {
    const struct {
        Tval tval;
        int sval;
        int size;
        bool worn;
        int fit;
        int body = 100;
    } cases[] = {
        {Tval::soft_armour, sval::soft_armour::robe, 150, false, 150},
        {Tval::soft_armour, sval::soft_armour::robe, 149, true, 149},
        {Tval::soft_armour, sval::soft_armour::robe, 76, true, 76},
        {Tval::soft_armour, sval::soft_armour::robe, 75, false, 75},
        {Tval::soft_armour, sval::soft_armour::robe, 0, true, 100},
        {Tval::cloak, sval::cloak::plain, 20, false, 20},
        {Tval::cloak, sval::cloak::plain, 21, true, 21},
        {Tval::cloak, sval::cloak::plain, 400, true, 400},
        {Tval::cloak, sval::cloak::plain, 400, true, std::numeric_limits<std::int16_t>::max(), 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.size);
        empty_inventory();
        player.body_size = static_cast<std::int16_t>(row.body);
        command_energy = 0;
        const int which = give(row.tval, row.sval);
        player.inventory[which].size = static_cast<std::int16_t>(row.size);
        answer_in_turn({"a"});
        wield_command();
        EXPECT_EQ(player.inventory[0].exists(), !row.worn);
        EXPECT_EQ(command_energy, row.worn ? normal_action_energy : 0);
        // The local variable does not hide the namespace of the same name here, because a name
        // before :: is looked up only among namespaces, types and templates.
        const int slot = row.tval == Tval::cloak ? slot::cloak : slot::body;
        EXPECT_EQ(player.slot_fit_percent[slot], row.fit);
    }
}

TEST_F(Wielding, TakingOffTheFirstWeaponShiftsTheSecondAndKeepsTheCount) {
    wear(slot::first_hand, Tval::sword, sval::sword::dagger);
    wear(slot::second_hand, Tval::sword, sval::sword::two_handed_sword);
    answer_in_turn({std::string(1, letter_of(slot::first_hand))});
    take_off_command();
    // The second weapon moves up, so one slot empties although a different one was chosen.
    EXPECT_EQ(player.inventory[slot::first_hand].sval, sval::sword::two_handed_sword);
    EXPECT_FALSE(player.inventory[slot::second_hand].exists());
    EXPECT_TRUE(said("を両手で構えた。"));
    EXPECT_EQ(player.equip_count, worn_count());
    EXPECT_EQ(command_energy, 50);
}

TEST_F(Wielding, CursesHoldFastUnlessDivinePowerOrForceBreaksThem) {
    wear(slot::body, Tval::soft_armour, sval::soft_armour::robe);
    object_record& robe = player.inventory[slot::body];

    robe.cursed = CURSED;
    answer_in_turn({std::string(1, letter_of(slot::body))});
    take_off_command();
    EXPECT_TRUE(said("ふーむ、どうやら呪われているようだ。"));
    EXPECT_EQ(command_energy, 0);

    // The divine curse is measured against xtra1, and the player's rank must exceed it: 12 against
    // 12 fails, while 13 succeeds.
    robe.cursed = Curses(CURSED) | DIVINE_CURSE;
    robe.xtra1 = 12;
    player.divine_rank = 12;
    answer_in_turn({std::string(1, letter_of(slot::body))});
    take_off_command();
    EXPECT_TRUE(robe.exists());
    player.divine_rank = 13;
    answer_in_turn({std::string(1, letter_of(slot::body))});
    take_off_command();
    EXPECT_FALSE(player.inventory[slot::body].exists());
    EXPECT_EQ(command_energy, 50);
}

// A single spike needs one answer, while five bring a second prompt for the amount. Answering 0
// there cancels the drop, leaving the stack whole and the energy unspent.
TEST_F(Wielding, DroppingAsksForAnAmountOnlyFromAStack) {
    give(Tval::spike, 0, 1);
    answer_in_turn({"a"});
    drop_command();
    EXPECT_FALSE(player.inventory[0].exists());
    EXPECT_EQ(command_energy, 50);

    command_energy = 0;
    give(Tval::spike, 0, 5);
    answer_in_turn({"a", "0\r"});
    drop_command();
    EXPECT_EQ(player.inventory[0].number, 5);
    EXPECT_EQ(command_energy, 0);
}

} // namespace
