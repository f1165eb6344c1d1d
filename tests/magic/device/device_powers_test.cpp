/*
 * Calls the effect functions of staffs, wands and rods directly, without the item prompts and
 * skill rolls of the commands. Two results matter: the returned bool, and use_charge, a reference
 * argument that an effect can clear so that the device keeps its charge. Effects act on the shared
 * player and on the monsters placed on the floor, so the order of calls within a test counts.
 */
#include "magic/device/device_powers.h"

#include "core/message.h"
#include "creature/timed_effects.h"
#include "magic/device/cures.h"
#include "model/creature.h"
#include "model/sval.h"
#include "support/game_test.h"

namespace {

class DevicePowers : public GameTest {
protected:
    DevicePowers() { show_message(); }

    bool staff(int sval, bool absorbed = false) {
        // Reset here because an effect may have cleared it; after the call it speaks for this use
        // alone.
        use_charge = true;
        return apply_staff_power(sval, use_charge, absorbed, true);
    }

    bool use_charge = true;
};

struct CureCase {
    const char* device;
    bool (*apply)(bool& use_charge);
    bool ends_cut;
    bool ends_blindness;
};

bool zap(int sval, bool& use_charge) {
    return apply_rod_power(sval, 0, use_charge, player_creature);
}

TEST_F(DevicePowers, CuresEndWhatTheirRowsName) {
    const CureCase cases[] = {
        {"staff of curing", [](bool& c) { return apply_staff_power(sval::staff::curing, c, false, true); }, true, true},
        {"staff of healing", [](bool& c) { return apply_staff_power(sval::staff::healing, c, false, true); }, true,
         false},
        {"rod of curing", [](bool& c) { return zap(sval::rod::curing, c); }, true, true},
        {"rod of healing", [](bool& c) { return zap(sval::rod::healing, c); }, true, false},
    };
    for (const CureCase& cure : cases) {
        SCOPED_TRACE(cure.device);
        // Both ailments are set anew for each row, so that a cure can be seen to leave one of them
        // alone: the staff of healing must bring the cut to 0 and keep the blindness.
        set_timed_cut(player, 20);
        set_timed_blind(player, 20);
        EXPECT_TRUE(cure.apply(use_charge));
        EXPECT_EQ(player.timed_cut == 0, cure.ends_cut);
        EXPECT_EQ(player.timed_blind == 0, cure.ends_blindness);
        // The healing rows leave the player blind. Without this the staff after the loop would
        // find something to cure.
        set_timed_blind(player, 0);
    }
    // With nothing to cure and full hit points, nothing is noticed.
    EXPECT_FALSE(staff(sval::staff::cure_light_wounds));
}

TEST_F(DevicePowers, TheStaffsThatDoNothing) {
    EXPECT_FALSE(staff(sval::staff::detect_evil));
    // Checked before the next staff is used, since that one does say this line.
    EXPECT_FALSE(said("何も起らなかった。"));
    EXPECT_FALSE(staff(sval::staff::nothing));
    EXPECT_TRUE(said("何も起らなかった。"));
    EXPECT_FALSE(staff(40));
}

TEST_F(DevicePowers, AnIdentifyThatChoseNothingKeepsItsCharge) {
    empty_inventory();
    give(Tval::sword, sval::sword::dagger);
    type("\033");
    // True although ESC left the prompt: only use_charge tells the caller to keep the charge.
    EXPECT_TRUE(staff(sval::staff::identify));
    EXPECT_FALSE(use_charge);
    type("\033");
    // zap() does not reset the flag as staff() does; left false, it would make the last check pass
    // by itself.
    use_charge = true;
    EXPECT_TRUE(zap(sval::rod::identify, use_charge));
    EXPECT_FALSE(use_charge);
}

TEST_F(DevicePowers, TheManaStormSparesOnlyTheTrainedClasses) {
    for (const auto& [which, loss] : {std::pair{Class::warrior, 50}, {Class::magic_eater, 0}}) {
        become({.class_index = which, .level = 30});
        // Read after become(), which sets up a new character for each class.
        const int hp = player.hp;
        EXPECT_TRUE(staff(sval::staff::mana_storm));
        EXPECT_EQ(hp - player.hp, loss);
    }
}

TEST_F(DevicePowers, WandsHurtTheMonsterInTheirWay) {
    // One monster takes all five wands, so it has to outlive them; its hit points are read again
    // before each.
    creature_record& monster = add_tough_monster({3, 9}, 5000);
    for (const int sval : {sval::wand::magic_missile, sval::wand::fire_bolt, sval::wand::acid_ball,
                           sval::wand::striking, sval::wand::dragon_breath}) {
        SCOPED_TRACE(sval);
        const int hp = monster.hp;
        EXPECT_TRUE(apply_wand_power(sval, 6, false));
        EXPECT_LT(monster.hp, hp);
    }
    // What a wand of wonder does is left to chance, so these calls only have to return.
    for (int draw = 0; draw < 20; ++draw) apply_wand_power(sval::wand::wonder, 4, false);
    EXPECT_FALSE(apply_wand_power(40, 6, false));
}

TEST_F(DevicePowers, RodsOfSpeedAndRestoration) {
    EXPECT_TRUE(zap(sval::rod::speed, use_charge));
    EXPECT_GE(player.timed_fast, 16);
    EXPECT_FALSE(zap(sval::rod::restoration, use_charge)) << "nothing to restore";
}

TEST_F(DevicePowers, ManaRefillsOnlyWhenSpent) {
    player.max_mana = 20;
    player.mana = 20;
    EXPECT_FALSE(refill_mana(player));
    player.mana = 3;
    // A leftover fraction must go as well: 3 mana and a fraction of 77 become exactly 20 and 0.
    player.mana_fraction = 77;
    EXPECT_TRUE(refill_mana(player));
    EXPECT_EQ(player.mana, 20);
    EXPECT_EQ(player.mana_fraction, 0U);
    EXPECT_TRUE(said("頭がハッキリとした。"));
}

} // namespace
