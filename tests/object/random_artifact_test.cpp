#include "object/artifact/random_artifact.h"

#include <set>

#include "core/string_pool.h"
#include "model/object_kind.h"
#include "model/sval.h"
#include "object/artifact/activation_choice.h"
#include "object/artifact/activation_id.h"
#include "object/artifact/artifact_powers.h"
#include "object/artifact/random_activation.h"
#include "object/describe/activation_text.h"
#include "object/make/make_object.h"
#include "support/game_test.h"

namespace {

class RandomArtifactTest : public GameTest {
protected:
    static object_record artifact_with(int activation) {
        object_record object = make_plain_object(Tval::sword, sval::sword::dagger);
        object.art_name = add_shared_string("『試し』");
        object.xtra2 = activation;
        return object;
    }
};

TEST_F(RandomArtifactTest, PowersSuitEveryKindOfEquipment) {
    for (int kind = 1; kind < k_info.count(); ++kind) {
        if (!is_between(k_info[kind].tval, Tval::shot, Tval::ring)) continue;
        SCOPED_TRACE(kind);
        for (int round = 0; round < 15; ++round) {
            init_string_pool();
            object_record object = make_plain_object(kind);
            ASSERT_TRUE(create_artifact(player, object, false));

            const auto gained = [&](ObjectFlag flag) {
                return object.extra_flags.has(flag) && !k_info[kind].flags.has(flag);
            };
            ASSERT_FALSE(get_shared_string(object.art_name).empty());
            ASSERT_TRUE(object.extra_flags.has_all(ignore_element_flags));
            ASSERT_TRUE(!gained(ObjectFlag::vorpal) || object.tval == Tval::sword);
            ASSERT_TRUE(!gained(ObjectFlag::str) || object.pval != 0);
            ASSERT_NE(describe_activation(object), "未定義");
        }
    }
}

TEST_F(RandomArtifactTest, CursedJewelStaysCursed) {
    for (int round = 0; round < 50; ++round) {
        object_record amulet = make_plain_object(Tval::amulet, sval::amulet::charisma);
        amulet.cursed = CURSED;
        create_artifact(player, amulet, false);
        EXPECT_TRUE(amulet.cursed.has(HEAVY_CURSE));
        EXPECT_LE(std::max({amulet.pval, amulet.toac, amulet.tohit, amulet.todam}), 0);
    }
}

TEST_F(RandomArtifactTest, ThemeNeverBrandsALauncher) {
    object_record bow = make_plain_object(Tval::launcher, sval::launcher::long_bow);
    add_artifact_slay(bow, ArtifactTheme::fire);
    EXPECT_TRUE(bow.extra_flags == ObjectFlags{ObjectFlag::xtra_shots} ||
                bow.extra_flags == ObjectFlags{ObjectFlag::xtra_might});
}

TEST_F(RandomArtifactTest, RequestedArtifactIsShownAndNamed) {
    object_record blade = make_plain_object(Tval::sword, sval::sword::dagger);
    type(" 表裏\r");
    create_artifact(player, blade, true);
    EXPECT_EQ(get_shared_string(blade.art_name), "《表裏》");
    EXPECT_TRUE(blade.is_fully_known());
}

TEST_F(RandomArtifactTest, EveryActivationThatCanBeRolledRuns) {
    std::set<int> rolled;
    for (int round = 0; round < 20000; ++round) {
        object_record object;
        choose_artifact_activation(static_cast<ArtifactTheme>(round % 20), object);
        rolled.insert(object.xtra2);
    }
    EXPECT_EQ(rolled.size(), 74U);

    int keys = 0;
    screen.on_keys_exhausted = [&] { type(++keys % 4 == 0 ? "\033" : "6"); };
    for (const int activation : rolled) {
        build_floor({"#####", "#.@.#", "#####"});
        player.hp = player.max_hp = 5000;
        object_record object = artifact_with(activation);
        const bool used = perform_artifact_activation(object);
        EXPECT_EQ(object.timeout > 0, used && activation != activation_id::drain_life) << activation;
    }
    EXPECT_FALSE(said("Unknown activation"));
}

TEST_F(RandomArtifactTest, CancelledAimSpendsNoCharge) {
    object_record object = artifact_with(activation_id::lightning_bolt);
    type(" \033");
    EXPECT_FALSE(perform_artifact_activation(object));
    EXPECT_EQ(object.timeout, 0);
}

} // namespace
