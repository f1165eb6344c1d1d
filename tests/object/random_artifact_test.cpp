#include "object/artifact/random_artifact.h"

#include <set>

#include "core/message.h"
#include "core/message_log.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "core/string_pool.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/sval.h"
#include "object/artifact/activation_choice.h"
#include "object/artifact/activation_id.h"
#include "object/artifact/artifact_powers.h"
#include "object/artifact/artifact_theme.h"
#include "object/artifact/random_activation.h"
#include "object/describe/activation_text.h"
#include "object/make/make_object.h"
#include "support/game_test.h"
#include "support/random_mark.h"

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

TEST_F(RandomArtifactTest, ThePowerCountIsDrawnBeforeTheTheme) {
    const ScopedValue report(cheat_xtra, true);
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        bool themed = false;
        {
            const SimpleRandomMode seeded(seed);
            random_below(5);
            themed = one_in(4);
        }
        const SimpleRandomMode seeded(seed);
        object_record blade = make_plain_object(Tval::sword, sval::sword::dagger);
        type(" \r");
        create_artifact(player, blade, true);
        EXPECT_EQ(said("アーティファクトに運の偏りなし。"), !themed);
        show_message();
        clear_message_log();
    }
}

TEST_F(RandomArtifactTest, AClassThemeTakesTheDrawItsClassIsGiven) {
    using enum ArtifactTheme;
    // The other theme comes when a draw below `bound` falls below `below`; a bound of 0 draws nothing.
    const struct {
        Class of_class;
        int bound;
        int below;
        ArtifactTheme other;
        ArtifactTheme usual;
    } cases[] = {
        {Class::warrior, 0, 0, none, warrior},           {Class::mage, 0, 0, none, mage},
        {Class::priest, 0, 0, none, priestly},           {Class::commoner, 0, 0, none, none},
        {Class::rogue, 100, 25, warrior, rogue},         {Class::sniper, 100, 30, warrior, ranger},
        {Class::paladin, 100, 40, warrior, priestly},    {Class::red_mage, 100, 40, warrior, mage},
        {Class::chaos_warrior, 100, 40, warrior, chaos}, {Class::beastmaster, 100, 50, warrior, charisma},
        {Class::mindcrafter, 5, 2, none, priestly},      {Class::tourist, 5, 2, none, warrior},
        {Class::imitator, 2, 1, none, ranger},           {Class::mirror_master, 4, 1, rogue, mage},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.of_class));
        become({.class_index = row.of_class});
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            ArtifactTheme expected = row.usual;
            {
                const SimpleRandomMode seeded(seed);
                if (row.bound != 0 && random_below(row.bound) < row.below) expected = row.other;
            }
            const SimpleRandomMode seeded(seed);
            const RandomMark before;
            EXPECT_EQ(roll_class_theme(player), expected) << seed;
            EXPECT_EQ(before.untouched(), row.bound == 0);
        }
    }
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
