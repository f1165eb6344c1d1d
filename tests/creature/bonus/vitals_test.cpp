/*
 * Checks how a creature's hit points, mana, learnable spells and light radius follow from its
 * class, level, stats, equipment and shape. The tests share one fixture: be() and set_stat() set
 * the creature up, compute() runs before the recomputations of the first three tests, and the
 * results are read back from the player record. Several steps build on the state left by the step
 * before, so their order matters.
 */
#include "creature/bonus/plain_creature.h"
#include "creature/vitals.h"
#include "model/class_magic.h"
#include "model/ego_id.h"
#include "world/current_dungeon.h"

namespace {

using VitalsTest = PlainCreatureTest;

TEST_F(VitalsTest, HitPointsFollowClassAndRank) {
    struct Case {
        Class which;
        int rank;
        int points;
    };
    // 200 rolled, and 4 x 20 / 4 from a constitution of 18.
    for (const Case& c : {Case{Class::warrior, -1, 220}, Case{Class::warrior, 6, 300}, Case{Class::warrior, 30, 510},
                          Case{Class::sorcerer, -1, 143}, Case{Class::berserker, -1, 281}}) {
        be(c.which, 20);
        set_stat(Stat::constitution, 18);
        player.divine_rank = c.rank;
        player.hit_die = 10;
        // A table filled with one value removes the luck of the rolls, so the 200 holds at
        // whatever level is read.
        player.hp_table.fill(200);
        // 1000 is above every expected maximum, so the last check shows that current hit points
        // are cut down to the new one.
        player.hp = 1000;
        compute();
        recompute_hit_points(player, true);
        EXPECT_EQ(player.max_hp, c.points) << "class " << index_of(c.which) << ", rank " << c.rank;
        EXPECT_EQ(player.hp, c.points);
    }
}

TEST_F(VitalsTest, GlovesAndArmourCostAMageMana) {
    be(Class::mage, 37);
    set_stat(Stat::intelligence, 68);
    compute();
    const auto mana = [&] {
        recompute_mana(player, true);
        return player.max_mana;
    };
    EXPECT_EQ(mana(), 152);

    object_record& gloves = wear(slot::first_arms, Tval::gloves, sval::gloves::leather);
    EXPECT_EQ(mana(), 114);
    EXPECT_TRUE(said("手が覆われて呪文が唱えにくい感じがする。"));
    // Free action lifts the whole penalty: 152 falls to 114, a quarter less, and comes back while
    // the gloves stay on.
    gloves.extra_flags.set(ObjectFlag::free_act);
    EXPECT_EQ(mana(), 152);

    // The gloves no longer cost anything, so the drop from 152 to 76 is due to weight alone.
    wear(slot::body, Tval::hard_armour, sval::hard_armour::chain_mail, m_info[Class::mage].spell_weight_limit + 300);
    EXPECT_EQ(mana(), 76);
    EXPECT_TRUE(said("装備の重さで動きが鈍くなってしまっている。"));
}

TEST_F(VitalsTest, ASpellIsForgottenBelowItsLevelAndRememberedAgain) {
    be(Class::mage, 10);
    set_stat(Stat::intelligence, 18);
    compute();
    auto& spells = m_info[Class::mage].spells[index_of(Realm::chaos) - 1];
    spells[0].level = 1;
    spells[5].level = 10;
    player.first_realm = Realm::chaos;
    player.spell_learn_order[0] = 0;
    player.spell_learn_order[1] = 5;
    // Bits 0 and 5 match the two spells in the learning order. At level 9 only spell 5, which
    // needs level 10, moves to the forgotten bits.
    player.spell_learned_bits[0] = 0b100001;
    player.spells_learned_count = 2;

    player.level = 9;
    recompute_learnable_spells(player, true);
    EXPECT_EQ(player.spell_forgotten_bits[0], 0b100000U);
    EXPECT_EQ(player.spells_to_learn, 4);

    player.level = 10;
    recompute_learnable_spells(player, true);
    EXPECT_EQ(player.spell_learned_bits[0], 0b100001U);
    EXPECT_EQ(player.spells_to_learn, 3);
    EXPECT_TRUE(said("を思い出した。あと 3 つの"));
}

TEST_F(VitalsTest, APriestWithoutARealmHasNothingToLearn) {
    be(Class::priest, 30);
    recompute_learnable_spells(player, true);
    EXPECT_EQ(player.spells_to_learn, 0);
}

TEST_F(VitalsTest, OnlyWhatIsWornGivesLightWhichNeedsFuelAndYieldsToDarkness) {
    const auto radius = [&] {
        recompute_light_radius(player);
        return player.light_radius;
    };
    object_record& torch = wear(slot::light, Tval::light, sval::light::torch);
    torch.xtra4 = 0;
    EXPECT_EQ(radius(), 0);
    // The vampire form's light is an ability on the character sheet, not a radius of its own.
    player.shape_kind = Shape::vampire;
    EXPECT_EQ(radius(), 0);
    torch.xtra4 = 100;
    EXPECT_EQ(radius(), 2);
    player.shape_kind = Shape::none;
    torch.xtra4 = 0;
    // The torch is out of fuel here, so the radius of 1 comes from the creature's own glow.
    player.glows = true;
    EXPECT_EQ(radius(), 1);
    torch.xtra4 = 100;
    torch.name2 = ego_id::light_shining;
    EXPECT_EQ(radius(), 3);
    d_info[dungeon_type].flags |= DungeonFlag::darkness;
    EXPECT_EQ(radius(), 1);
}

} // namespace
