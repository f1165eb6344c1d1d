/*
 * Tests the making of random artifacts and the activations they can carry, with real objects and
 * the game's own random numbers. Several tests foretell the outcome: inside a block they seed
 * SimpleRandomMode and make the expected draws by hand, then seed it again with the same number
 * and run the real code. Those tests fix the order and the bounds of the draws as well as the
 * results, so an added, dropped or swapped draw in the game code can break them. The remaining
 * tests repeat unseeded rolls and check rules that must hold for each result.
 */
#include "object/artifact/random_artifact.h"

#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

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
#include "object/artifact/random_ability.h"
#include "object/artifact/random_activation.h"
#include "object/describe/activation_text.h"
#include "object/make/make_object.h"
#include "support/game_test.h"
#include "support/random_mark.h"

namespace {

class RandomArtifactTest : public GameTest {
protected:
    // Gives a dagger an artifact name and puts the activation straight into xtra2, so a chosen
    // activation can be run without rolling for it.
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
            // Starts the pool of shared strings afresh, so the names made for all kinds and rounds
            // do not pile up in it.
            init_string_pool();
            object_record object = make_plain_object(kind);
            ASSERT_TRUE(create_artifact(player, object, false));

            // Tells whether the artifact process added the flag. One that the base kind already
            // has is left out, since the rules below are about new powers only.
            const auto gained = [&](ObjectFlag flag) {
                return object.extra_flags.has(flag) && !k_info[kind].flags.has(flag);
            };
            ASSERT_FALSE(get_shared_string(object.art_name).empty());
            ASSERT_TRUE(object.extra_flags.has_all(ignore_element_flags));
            // Sharpness may be added to swords alone, and a strength bonus needs a pval other than
            // 0 to have a size.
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
        // The largest of the four being at most 0 means that none of them is a bonus.
        EXPECT_LE(std::max({amulet.pval, amulet.toac, amulet.tohit, amulet.todam}), 0);
    }
}

TEST_F(RandomArtifactTest, ACursedJewelStillTakesTheDrawOfTheCurseChance) {
    // Where the one-in-13 draw curses a plain ring too, both rings go on from the same draws to the same artifact.
    int compared = 0;
    // There is no upper bound: seeds are tried until three give the curse, so the test never
    // passes by comparing nothing.
    for (std::uint32_t seed = 1; compared < 3; ++seed) {
        {
            const SimpleRandomMode seeded(seed);
            // Stands for the draw of the power count, which comes before the curse chance. Its
            // value is not needed, but without it one_in(13) would look at the wrong draw.
            random_below(5);
            if (!one_in(13)) continue;
        }
        SCOPED_TRACE(seed);
        ++compared;
        // Makes the artifact from a levitation ring under the same seed each time, so the curses
        // it starts with are the only difference between two results.
        const auto artifact_of = [&](Curses curses) {
            object_record ring = make_plain_object(Tval::ring, sval::ring::levitation);
            ring.cursed = curses;
            const SimpleRandomMode seeded(seed);
            create_artifact(player, ring, false);
            return ring;
        };
        const object_record plain = artifact_of({});
        const object_record cursed = artifact_of(CURSED);
        // A cursed ring that skipped the one-in-13 draw would be one draw behind the plain one
        // from there on, and its flags, bonuses or name would drift apart.
        EXPECT_TRUE(cursed.extra_flags == plain.extra_flags);
        EXPECT_TRUE(cursed.cursed == plain.cursed);
        EXPECT_EQ(std::tuple(cursed.pval, cursed.toac, cursed.tohit, cursed.todam),
                  std::tuple(plain.pval, plain.toac, plain.tohit, plain.todam));
        EXPECT_EQ(get_shared_string(cursed.art_name), get_shared_string(plain.art_name));
    }
}

TEST_F(RandomArtifactTest, ThemeNeverBrandsALauncher) {
    object_record bow = make_plain_object(Tval::launcher, sval::launcher::long_bow);
    add_artifact_slay(bow, ArtifactTheme::fire);
    // Comparing whole flag sets shows that exactly one of the two launcher powers was given and
    // that the fire theme added no brand.
    EXPECT_TRUE(bow.extra_flags == ObjectFlags{ObjectFlag::xtra_shots} ||
                bow.extra_flags == ObjectFlags{ObjectFlag::xtra_might});
}

TEST_F(RandomArtifactTest, RequestedArtifactIsShownAndNamed) {
    object_record blade = make_plain_object(Tval::sword, sval::sword::dagger);
    // The space answers the prompt that comes before the name is asked for. The name is then
    // stored inside 《》.
    type(" 表裏\r");
    create_artifact(player, blade, true);
    EXPECT_EQ(get_shared_string(blade.art_name), "《表裏》");
    EXPECT_TRUE(blade.is_fully_known());
}

TEST_F(RandomArtifactTest, ThePowerCountIsDrawnBeforeTheTheme) {
    // With this option on, the game reports whether the artifact has a bias, which is how the test
    // sees the theme roll. The old value returns when the test ends.
    const ScopedValue report(cheat_xtra, true);
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        bool themed = false;
        {
            const SimpleRandomMode seeded(seed);
            // The first draw is the power count and the second, one in 4, decides on a theme. Were
            // the two swapped in the game, the message would disagree with `themed` for some of
            // the seeds.
            random_below(5);
            themed = one_in(4);
        }
        const SimpleRandomMode seeded(seed);
        object_record blade = make_plain_object(Tval::sword, sval::sword::dagger);
        type(" \r");
        create_artifact(player, blade, true);
        EXPECT_EQ(said("アーティファクトに運の偏りなし。"), !themed);
        show_message();
        // said() must see only this round's messages, or a "no bias" line from an earlier seed
        // would answer for a later one.
        clear_message_log();
    }
}

TEST_F(RandomArtifactTest, AClassThemeTakesTheDrawItsClassIsGiven) {
    using enum ArtifactTheme;
    // The other theme comes when a draw below `bound` falls below `below`; a bound of 0 draws nothing.
    const struct {
        // For the rogue, with bound 100 and below 25, a draw of 24 gives the warrior theme and a
        // draw of 25 the rogue theme.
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
                // The test for 0 comes first, so classes with a fixed theme make no draw here
                // either.
                if (row.bound != 0 && random_below(row.bound) < row.below) expected = row.other;
            }
            const SimpleRandomMode seeded(seed);
            // Taken after seeding, so that it notes the state from which roll_class_theme()
            // starts. It must still be untouched afterwards for a bound of 0, and must have moved
            // for the others.
            const RandomMark before;
            EXPECT_EQ(roll_class_theme(player), expected) << seed;
            EXPECT_EQ(before.untouched(), row.bound == 0);
        }
    }
}

TEST_F(RandomArtifactTest, AThemedActivationTakesItsDrawsInTurn) {
    using enum ArtifactTheme;
    using namespace activation_id;
    // One try in the chain: the activation is taken when a draw below `out_of` falls below
    // `chances`, otherwise the next step draws.
    struct Step {
        int activation;
        int chances;
        int out_of;
    };
    // After the steps, `tail_chances` in `tail_out_of` pick one of a pair (the first with `pair_chances` in
    // `pair_out_of`), and otherwise `last` comes.
    const struct {
        // For the rogue, haste has 1 chance in 50, then sleep 1 in 4. After that 2 in 3 lead to
        // the pair, where identify comes 7 times in 8 and full_identify otherwise, and the
        // remaining third gives detect_all.
        ArtifactTheme theme;
        std::vector<Step> steps;
        int tail_chances, tail_out_of, first, pair_chances, pair_out_of, second, last, acceptance;
    } cases[] = {
        {priestly,
         {{control_undead, 1, 13},
          {banish_evil, 1, 12},
          {dispel_evil, 1, 11},
          {protection_from_evil, 1, 10},
          {great_healing, 1, 9},
          {healing, 1, 8}},
         6,
         7,
         cure_wounds,
         5,
         6,
         restore_experience,
         restore_all,
         101},
        {necromantic,
         {{wraith_form, 1, 66}, {dispel_good, 1, 13}, {mass_genocide, 1, 9}, {genocide, 1, 8}, {summon_undead, 1, 13}},
         8,
         9,
         vampiric_drain,
         5,
         6,
         control_undead,
         great_vampiric_drain,
         101},
        {rogue, {{haste, 1, 50}, {sleep_adjacent, 1, 4}}, 2, 3, identify, 7, 8, full_identify, detect_all, 101},
        {mage, {{summon_elemental, 1, 20}}, 9, 10, telepathy, 4, 5, explosive_rune, summon_phantom, 66},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.theme));
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            std::optional<int> expected;
            {
                const SimpleRandomMode seeded(seed);
                for (const Step& step : row.steps) {
                    if (random_below(step.out_of) < step.chances) {
                        expected = step.activation;
                        break;
                    }
                }
                // The pair is drawn for only when the tail draw succeeds. This matters because the
                // acceptance roll below must fall on the same draw as in the game.
                if (!expected && random_below(row.tail_out_of) < row.tail_chances) {
                    expected = random_below(row.pair_out_of) < row.pair_chances ? row.first : row.second;
                } else if (!expected) {
                    expected = row.last;
                }
                // Seeds whose choice would not be accepted are left out. With 101 a roll of 1 to
                // 100 is always accepted; with 66 only rolls of 1 to 65 are, so the expected value
                // holds for those alone.
                if (roll_die(100) >= row.acceptance) continue;
            }
            const SimpleRandomMode seeded(seed);
            object_record object;
            choose_artifact_activation(row.theme, object);
            EXPECT_EQ(object.xtra2, *expected) << seed;
        }
    }
}

TEST_F(RandomArtifactTest, EachPowerTableGivesWhatItsDrawNames) {
    using enum ObjectFlag;
    // By draw, the flag that it gives; a draw given as `unchecked` goes on with more draws or draws again.
    constexpr ObjectFlag unchecked = riding;
    // Turns runs into one entry per draw: {{str, 2}, {int_, 2}} becomes str, str, int_, int_, so
    // draws 0 and 1 mean str and draws 2 and 3 mean int_. The order of the runs therefore matters,
    // and a flag may come up in more than one run.
    const auto spread = [](std::initializer_list<std::pair<ObjectFlag, int>> runs) {
        std::vector<ObjectFlag> flags;
        for (const auto& [flag, draws] : runs) flags.insert(flags.end(), draws, flag);
        return flags;
    };
    // One power table with an object it applies to. The length of `by_draw` is also the bound of
    // the draw, so the counts in a row must add up to the range the game draws from: nine runs of
    // 2 and one of 1 give 19 for the first row.
    const struct {
        const char* name;
        void (*add)(object_record& object);
        Tval tval;
        int sval;
        std::vector<ObjectFlag> by_draw;
    } cases[] = {
        {"stat power, not a weapon", [](object_record& o) { add_artifact_stat_power(o, ArtifactTheme::none); },
         Tval::ring, sval::ring::levitation,
         spread({{str, 2},
                 {int_, 2},
                 {wis, 2},
                 {dex, 2},
                 {con, 2},
                 {chr, 2},
                 {stealth, 2},
                 {search, 2},
                 {infra, 2},
                 {speed, 1}})},
        {"resistance", [](object_record& o) { add_artifact_resistance(o, ArtifactTheme::none); }, Tval::ring,
         sval::ring::levitation,
         spread({{unchecked, 4}, {res_acid, 2},  {res_elec, 2},  {res_fire, 2},  {res_cold, 2},   {res_acid, 1},
                 {res_elec, 1},  {res_fire, 1},  {res_cold, 1},  {res_pois, 2},  {res_fear, 2},   {res_lite, 1},
                 {res_dark, 1},  {res_blind, 2}, {res_conf, 2},  {res_sound, 2}, {res_shards, 2}, {res_nether, 2},
                 {res_nexus, 2}, {res_chaos, 2}, {res_disen, 2}, {unchecked, 4}})},
        {"resistance on a cloak", [](object_record& o) { add_artifact_resistance(o, ArtifactTheme::none); },
         Tval::cloak, sval::cloak::plain,
         spread({{unchecked, 38}, {sh_elec, 1}, {sh_fire, 1}, {reflect, 1}, {sh_cold, 1}})},
        {"misc power", [](object_record& o) { add_artifact_misc_power(o, ArtifactTheme::none); }, Tval::ring,
         sval::ring::levitation,
         spread({{sust_str, 1},  {sust_int, 1},    {sust_wis, 1}, {sust_dex, 1},   {sust_con, 1},  {sust_chr, 1},
                 {free_act, 2},  {hold_life, 1},   {lite, 2},     {levitation, 2}, {free_act, 1},  {see_invis, 3},
                 {unchecked, 1}, {slow_digest, 2}, {regen, 2},    {teleport, 1},   {unchecked, 6}, {no_magic, 1},
                 {no_tele, 1},   {warning, 1},     {unchecked, 1}})},
        {"stat power on a sword", [](object_record& o) { add_artifact_stat_power(o, ArtifactTheme::none); },
         Tval::sword, sval::sword::dagger, spread({{unchecked, 18}, {speed, 1}, {tunnel, 2}, {blows, 2}})},
        {"slay on a sword", [](object_record& o) { add_artifact_slay(o, ArtifactTheme::none); }, Tval::sword,
         sval::sword::dagger,
         spread({{slay_animal, 2}, {slay_evil, 2},  {slay_undead, 2},  {slay_demon, 2},  {slay_orc, 2},
                 {slay_troll, 2},  {slay_giant, 2}, {slay_dragon, 2},  {kill_dragon, 1}, {vorpal, 2},
                 {impact, 1},      {brand_fire, 2}, {brand_cold, 2},   {brand_elec, 2},  {brand_acid, 2},
                 {brand_pois, 2},  {vampiric, 1},   {force_weapon, 1}, {slay_human, 2},  {chaotic, 2}})},
        {"launcher slay", [](object_record& o) { add_artifact_slay(o, ArtifactTheme::none); }, Tval::launcher,
         sval::launcher::long_bow, spread({{xtra_shots, 3}, {xtra_might, 3}})},
        {"random ability", add_random_ability, Tval::ring, sval::ring::levitation,
         spread({{levitation, 1},
                 {lite, 1},
                 {see_invis, 1},
                 {warning, 1},
                 {slow_digest, 1},
                 {regen, 1},
                 {free_act, 1},
                 {hold_life, 1},
                 {unchecked, 2}})},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            int draw = 0;
            {
                const SimpleRandomMode seeded(seed);
                // Foretells the first draw of the power function, which picks the entry in its
                // table.
                draw = random_below(static_cast<int>(row.by_draw.size()));
            }
            const ObjectFlag expected = row.by_draw[draw];
            if (expected == unchecked) continue;
            const SimpleRandomMode seeded(seed);
            object_record object = make_plain_object(row.tval, row.sval);
            // Clears what the object was made with, so the expected flag can come only from the
            // call below.
            object.extra_flags = {};
            row.add(object);
            // Asks only that the flag is there, since a power may bring others with it.
            EXPECT_TRUE(object.extra_flags.has(expected)) << "draw " << draw;
        }
    }
}

TEST_F(RandomArtifactTest, EveryActivationThatCanBeRolledRuns) {
    std::set<int> rolled;
    for (int round = 0; round < 20000; ++round) {
        object_record object;
        // Goes through theme values 0 to 19 in turn, 1000 rolls each, so that rare activations
        // turn up as well.
        choose_artifact_activation(static_cast<ArtifactTheme>(round % 20), object);
        rolled.insert(object.xtra2);
    }
    // A change in the set of activations that can be rolled shows here first, before any of them
    // is run.
    EXPECT_EQ(rolled.size(), 74U);

    int keys = 0;
    // Answers whatever an activation asks: "6" three times, then Escape. The direction serves
    // aiming, and the regular Escape gets out of prompts that do not take a "6".
    screen.on_keys_exhausted = [&] { type(++keys % 4 == 0 ? "\033" : "6"); };
    for (const int activation : rolled) {
        // A new floor and full hit points for each activation, so that damage or changes to the
        // map from one do not reach the next.
        build_floor({"#####", "#.@.#", "#####"});
        player.hp = player.max_hp = 5000;
        object_record object = artifact_with(activation);
        const bool used = perform_artifact_activation(object);
        // A used activation must start its recharge time and an unused one must not. drain_life is
        // the exception and is expected to leave the timeout at 0 even when used.
        EXPECT_EQ(object.timeout > 0, used && activation != activation_id::drain_life) << activation;
    }
    EXPECT_FALSE(said("Unknown activation"));
}

TEST_F(RandomArtifactTest, CancelledAimSpendsNoCharge) {
    object_record object = artifact_with(activation_id::lightning_bolt);
    // Escape comes where the direction is asked for. Giving up the aim must count as not used,
    // which leaves the object ready.
    type(" \033");
    EXPECT_FALSE(perform_artifact_activation(object));
    EXPECT_EQ(object.timeout, 0);
}

TEST_F(RandomArtifactTest, TheDeadRiseHostileOnTheFirstRollAndOnlyPetsRollForCompany) {
    // Whether the raised dead obey is the first roll; only when they do may a player above level 24 roll again for
    // them to come in a group. Walled in, no dead can rise, so a hostile raising takes the same draws at any level.
    build_floor({"XXX", "X@X", "XXX"});
    object_record object = artifact_with(activation_id::summon_undead);
    int hostile = 0;
    for (std::uint32_t n = 1; n <= 12; ++n) {
        // The product wraps at 32 bits, which spreads the seeds widely; for n = 2 it is
        // 1013904226. The factor is odd, so no two values of n share a seed.
        const std::uint32_t seed = n * 2654435761U;
        {
            const SimpleRandomMode seeded(seed);
            if (random_below(3) == 0) continue; // they would obey
        }
        std::uint32_t after[2] = {};
        for (const int level : {20, 30}) {
            player.level = level;
            const SimpleRandomMode seeded(seed);
            perform_artifact_activation(object);
            // The comparison serves as the index: level 20 stores into after[0] and level 30 into
            // after[1]. Equal generator states at the end show that the higher level made no extra
            // draw.
            after[level == 30] = rng_simple_state;
        }
        EXPECT_EQ(after[true], after[false]) << "seed " << seed;
        ++hostile;
    }
    // Seeds on which the dead would obey are skipped, so this makes sure that at least five of the
    // twelve were really compared.
    EXPECT_GT(hostile, 4);
}

} // namespace
