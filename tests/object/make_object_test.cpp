/*
 * Checks how objects are drawn, enchanted and given ego or artifact properties. The fixture fills
 * the allocation, ego and artifact tables with the few entries a test needs, since the expected
 * results depend on nothing else being available. Most tests go through enchanted(), which makes a
 * plain object and enchants it at level 30. Rules that rest on chance are repeated many times and
 * checked against bounds.
 */
#include "object/make/make_object.h"

#include <map>

#include "core/random.h"
#include "data/allocation.h"
#include "model/artifact_id.h"
#include "model/dungeon.h"
#include "model/ego_id.h"
#include "model/location.h"
#include "object/artifact/fixed_artifact.h"
#include "object/make/ego.h"
#include "object/make/kind_choice.h"
#include "support/object_test.h"

namespace {

class MakeObjectTest : public ObjectTest {
protected:
    // The level is stored in one byte and the kind in sixteen bits, so larger values would be cut
    // without notice.
    void allocate(int kind, int level) {
        kind_allocation_table.push_back(
            {static_cast<std::int16_t>(kind), static_cast<std::uint8_t>(level), 100, 100, 100});
    }

    // Returns the table entry itself, so a test can change a field in the same statement.
    Ego& add_ego(int number, EgoSlot ego_slot) {
        Ego& ego = e_info[number];
        ego.slot = ego_slot;
        ego.rating = ego.rarity = 1;
        ego.cost = 500;
        return ego;
    }

    Artifact& add_sword_artifact(int number) {
        Artifact& artifact = a_info[number];
        artifact.name = "『暁』";
        artifact.tval = Tval::sword;
        artifact.sval = sval::sword::long_sword;
        artifact.cost = 5000;
        // The tests expect the artifact from a single attempt, so its rarity must not add a chance
        // of failure.
        artifact.rarity = 1;
        return artifact;
    }

    object_record enchanted(int kind, MakeModes mode) {
        object_record object = make_plain_object(kind);
        enchant_new_object(object, player, 30, mode);
        return object;
    }
};

TEST_F(MakeObjectTest, ANewObjectHasItsFuelWeightAndChestLevel) {
    EXPECT_EQ(make_plain_object(torch).xtra4, 4000);
    EXPECT_EQ(make_plain_object(torch).pval, 0);
    // The flask's fuel comes from its kind's pval and is kept in xtra4, as the torch's is.
    EXPECT_EQ(make_plain_object(add_kind(Tval::flask, sval::flask::oil, "油", 7500)).xtra4, 7500);
    EXPECT_EQ(make_plain_object(mail, 15).wgt, 22);
    // The chest records the level it was enchanted at, which is 30 here and not the 5 given to its
    // kind.
    EXPECT_EQ(enchanted(add_kind(Tval::chest, sval::chest::small_iron, "箱", 5), {}).xtra3, 30);
}

TEST_F(MakeObjectTest, DrawsObeyDepthClassesAndTheHook) {
    allocate(potion, 0);
    allocate(sword, 0);
    allocate(mail, 1);
    for (int i = 0; i < 200; ++i) {
        // The mail is entered at level 1, so a draw at level 0 must pass over it every time.
        EXPECT_NE(choose_object_kind({}, 0), mail);
        EXPECT_EQ(choose_object_kind(KindClass::weapon, 50), sword);
    }
    EXPECT_EQ(choose_object_kind(KindClass::nothing, 50), 0);

    object_record object;
    kind_hook = [](int kind) { return k_info[kind].tval == Tval::potion; };
    ASSERT_TRUE(create_random_object(object, MakeMode::good, 0));
    EXPECT_EQ(object.kind, potion);
    // The hook serves one creation and is then cleared. The next line shows that the sword can be
    // drawn again, so the table is not left narrowed either.
    EXPECT_EQ(kind_hook, nullptr);
    EXPECT_EQ(choose_object_kind(KindClass::weapon, 0), sword);

    EXPECT_EQ(find_object_kind(Tval::ring, 3), 0);
    EXPECT_EQ(last_message(), "WARNING:: No object (TV=45,SV=3)");
}

TEST_F(MakeObjectTest, EgosLandOnTheirOwnClassWhateverIsWorn) {
    add_ego(1, EgoSlot::hand);
    add_ego(2, EgoSlot::shield);
    add_ego(3, EgoSlot::ammo);
    // With rating 0 this ego is passed over by a great enchantment, which is why the mail below
    // stays plain.
    add_ego(4, EgoSlot::body).rating = 0;
    // A sword is held while the shield and the arrow are enchanted, so an ego chosen by what is
    // worn would come out wrong.
    player.inventory[slot::first_hand] = known(sword);

    EXPECT_EQ(enchanted(sword, make_great).name2, 1);
    EXPECT_EQ(enchanted(add_kind(Tval::shield, sval::shield::small_metal, "盾"), make_great).name2, 2);
    EXPECT_EQ(enchanted(arrow, make_great).name2, 3);
    EXPECT_EQ(enchanted(mail, make_great), make_plain_object(mail));
    // No ego here suits a cursed draw, so the sword comes back unchanged.
    EXPECT_EQ(enchanted(sword, make_great | MakeMode::cursed), make_plain_object(sword));
}

TEST_F(MakeObjectTest, NegativeEgoMaximaAreSmallPenalties) {
    Ego& ego = add_ego(1, EgoSlot::body);
    ego.max_to_h = ego.max_pval = -6;
    ego.gen_flags = GenerationFlag::cursed;
    for (int i = 0; i < 200; ++i) {
        const object_record armour = enchanted(mail, make_great);
        EXPECT_TRUE(armour.is_cursed());
        // A maximum of -6 is a penalty rolled by its size, not a bonus. The bounds are those of
        // two rolls from 1 to 6 taken off zero: -2 at best and -12 at worst.
        EXPECT_TRUE(armour.tohit >= -12 && armour.tohit <= -2) << armour.tohit;
        EXPECT_TRUE(armour.pval >= -12 && armour.pval <= -2) << armour.pval;
    }
}

TEST_F(MakeObjectTest, AHolyEgoAddsOneToAWeaponThatAlreadyStrikesMoreOften) {
    add_ego(ego_id::holy_avenger, EgoSlot::hand).max_pval = 3;
    k_info[sword].flags = {ObjectFlag::blows};
    k_info[sword].pval = 1;
    // The kind already gives pval 1. The ego raises it by exactly one and does not roll up to its
    // own maximum of 3.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(enchanted(sword, make_great).pval, 2);
}

TEST_F(MakeObjectTest, AHolyEgoTriesForAnExtraBlowAtAnyLevel) {
    // One chance in four of another blow is drawn however shallow the weapon; only deeper than 40 does it count.
    // So the draws that follow are the same at levels 40 and 41.
    add_ego(ego_id::holy_avenger, EgoSlot::hand).max_pval = 3;
    const auto state_after = [&](std::uint32_t seed, int level) {
        object_record blade = make_plain_object(sword);
        const SimpleRandomMode seeded(seed);
        apply_ego_type(blade, level, ego_id::holy_avenger);
        // Read while the seeded mode is still in force. Equal states mean that both levels took
        // the same draws.
        return rng_simple_state;
    };
    for (std::uint32_t seed = 1; seed <= 10; ++seed) EXPECT_EQ(state_after(seed, 40), state_after(seed, 41)) << seed;
}

TEST_F(MakeObjectTest, AFixedArtifactIsRolledOnceAndOnlyInTheDungeon) {
    Artifact& artifact = add_sword_artifact(1);
    artifact.size = 20;
    artifact.weight = 30;

    current_level = 0;
    EXPECT_FALSE(enchanted(sword, make_great).is_fixed_artifact());
    current_level = 10;
    EXPECT_FALSE(enchanted(sword, make_great | MakeMode::no_fixed_artifact).is_fixed_artifact());
    // The first attempt that may succeed: the level is above 0 and artifacts are not barred. Size
    // 20 brings the weight of 30 up to 120, and the next attempt fails because the artifact now
    // exists.
    EXPECT_EQ(enchanted(sword, make_great | MakeMode::cursed).wgt, 120);
    EXPECT_FALSE(enchanted(sword, make_great).is_fixed_artifact());

    object_record whole;
    // Asking for the artifact by number works although it has been made already, and its weight is
    // copied unscaled. Entry 2 was not filled in, so it yields nothing.
    ASSERT_TRUE(make_fixed_artifact_object(whole, 1));
    EXPECT_EQ(whole.wgt, 30);
    EXPECT_FALSE(make_fixed_artifact_object(whole, 2));
}

TEST_F(MakeObjectTest, TheSamuraiSwordCursesOtherClasses) {
    add_sword_artifact(artifact_id::samurai_sword);
    for (const Class which : {Class::samurai, Class::mage}) {
        player.class_index = which;
        object_record object;
        ASSERT_TRUE(make_fixed_artifact_object(object, artifact_id::samurai_sword));
        // The curse is decided when the object is made, so the class has to be set beforehand.
        EXPECT_EQ(object.cursed.has(HEAVY_CURSE), which != Class::samurai);
    }
}

TEST_F(MakeObjectTest, ShallowGoldIsMostlyOfTheTwoCheapestCoins) {
    object_generation_level = 0;
    std::map<int, int> coins;
    object_record gold;
    for (int i = 0; i < 2000; ++i) {
        make_gold_object(gold);
        ++coins[gold.kind - first_coin_kind];
    }
    // Each of the two cheapest coins is expected in about 45 of 100 draws, which leaves some 200
    // of the 2000 for all the others.
    EXPECT_NEAR(coins[0], 900, 100);
    EXPECT_NEAR(coins[1], 900, 100);
    make_gold_object(gold, 100000);
    // The amount is held at the largest signed 16-bit value instead of wrapping round.
    EXPECT_EQ(gold.pval, 32767);
}

} // namespace
