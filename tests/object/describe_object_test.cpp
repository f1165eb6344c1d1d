/*
 * Pins down how an object's description is put together by comparing whole strings. The tests
 * write straight into the shared tables and the player's slots, then describe a record that refers
 * to those entries by number. What shows depends on the kind's awareness, the marks in the
 * object's own ident and the option flags passed in. The last test leaves descriptions aside and
 * checks how flavours are dealt to kinds.
 */
#include "object/describe/describe_object.h"

#include <set>
#include <vector>

#include "core/string_pool.h"
#include "core/text.h"
#include "model/game_run.h"
#include "model/options.h"
#include "model/species.h"
#include "object/describe/flavour.h"
#include "object/describe/inscription.h"
#include "object/make/make_object.h"
#include "support/object_test.h"

namespace {

using DescribeObjectTest = ObjectTest;

TEST_F(DescribeObjectTest, AFlavourHidesTheKindUntilItIsAware) {
    ObjectKind& kind = k_info[potion];
    kind.flavour_name = "青い";
    kind.flavour = potion;
    kind.aware = false;
    kind.tried = true;
    const object_record potions = make_plain_object(potion).with_number(3);

    EXPECT_EQ(describe_object(potions), "3服の 青い薬 <--> {未判明}");
    // The two flags override the unaware kind for this one call: the true name replaces the
    // flavour, "3服の" goes, and so does the note.
    EXPECT_EQ(describe_object(potions, ObjectDesc::as_known | ObjectDesc::no_count), "加速の薬 <-->");
    kind.aware = true;
    plain_descriptions = false;
    // With plain_descriptions off, an aware kind shows both its true name and its flavour.
    EXPECT_EQ(short_object_name(potions), "加速の青い薬");
}

TEST_F(DescribeObjectTest, SpecialNamesStandBeforeOrAfterTheKind) {
    object_record blade = known(sword);
    // The form of the name decides its place: a leading "of " is turned into a prefix with の, a
    // bracketed name follows the kind, and single quotes become 『』.
    const std::pair<const char*, const char*> random_names[] = {
        {"of 嵐", "☆嵐の長剣"}, {"猛き", "☆猛き長剣"}, {"《雷》", "☆長剣《雷》"}, {"'雷'", "☆長剣『雷』"}};
    for (const auto& [name, expected] : random_names) {
        blade.art_name = add_shared_string(name);
        EXPECT_EQ(short_object_name(blade), expected);
    }

    blade = known(sword);
    blade.inscription = add_shared_string("@w1#相棒");
    // The text after "#" is shown as a name, and what stands before it stays among the notes.
    EXPECT_EQ(describe_object(blade), "長剣『相棒』 <--> (2d5) (+0,+0) {@w1}");

    blade.name1 = 1;
    a_info[1].name = "『暁』";
    // The inscription is still there, but the fixed artifact's name takes the place of "相棒".
    EXPECT_EQ(short_object_name(blade), "★長剣『暁』");
    a_info[1].flags = {ObjectFlag::full_name};
    EXPECT_EQ(short_object_name(blade), "★『暁』");
    // Without its identification marks the sword gives away neither star, artifact name nor
    // bonuses; the dice stay visible.
    blade.ident.clear();
    EXPECT_EQ(describe_object(blade, ObjectDesc::no_notes), "長剣 <--> (2d5)");
}

TEST_F(DescribeObjectTest, NumbersFollowTheName) {
    object_record armour = known(mail);
    armour.size = 12;
    armour.size_extra = -1;
    armour.tohit = -2;
    armour.toac = 5;
    armour.pval = 2;
    armour.extra_flags = {ObjectFlag::stealth};
    armour.discount = 25;
    EXPECT_EQ(describe_object(armour), "鎖帷子 <12,-1> (-2) [14,+5] (+2隠密) {25%引き}");
    // Size and base armour survive the loss of knowledge. The feeling appears now that the bonuses
    // are hidden.
    armour.ident.clear();
    armour.feeling = Feeling::good;
    EXPECT_EQ(describe_object(armour), "鎖帷子 <12,-1> [14] {上質, 25%引き}");

    object_record rods = known(rod, 3);
    rods.timeout = 1001;
    // The stack shares one timeout, and the number of rods still charging is worked out from it.
    EXPECT_EQ(describe_object(rods), "3本の 治癒のロッド <--> (2本 充填中)");
    EXPECT_EQ(describe_object(known(add_kind(Tval::staff, 0, "闇", 7), 2)), "2本の 闇の杖 <--> (2x 7回分)");

    species_info[1].name = "狼";
    EXPECT_EQ(short_object_name(known(add_kind(Tval::corpse, sval::corpse::corpse, "の死体", 1))), "狼の死体");
    EXPECT_EQ(describe_object(object_record{}), "(なし)");
}

TEST_F(DescribeObjectTest, AmmunitionShowsItsDamageFromTheWieldedLauncher) {
    object_record& bow = player.inventory[slot::launcher];
    bow = known(add_kind(Tval::launcher, sval::launcher::long_bow, "長弓"));
    bow.todam = 5;
    player.stat_index[Stat::strength] = 8;
    player.shots = 200;
    EXPECT_EQ(describe_object(bow), "長弓 <--> (x3) (+0,+5)");
    // An arrow averages 2.5, the bow adds 5, and 7.5 times 3 is 22.5, cut to 22. The player's 200
    // shots count as two a turn, so the second figure is 44, not 45: the cut comes before the
    // doubling.
    EXPECT_EQ(describe_object(known(arrow)), "矢 <--> (1d4) (+0,+0) (22/44)");
}

TEST_F(DescribeObjectTest, AWandKnownToBeEmptySaysSoInItsNotes) {
    // The note "空" is for any device known to be empty, whether or not it has been identified.
    object_record spent = known(wand);
    spent.pval = 0;
    spent.ident.set(Ident::empty);
    EXPECT_EQ(describe_object(spent, ObjectDesc::no_charges), short_object_name(spent) + " <--> {空}");
    spent.ident.clear(Ident::known);
    // The short name is worked out again because losing the known mark may change it.
    EXPECT_EQ(describe_object(spent, ObjectDesc::no_charges), short_object_name(spent) + " <--> {空}");
}

TEST_F(DescribeObjectTest, InscriptionsExpandToAbbreviations) {
    using enum ObjectFlag;
    k_info[sword].flags = {sust_str};
    object_record blade = known(sword);
    blade.extra_flags = {str, im_fire, res_fire, res_cold, free_act, kill_orc, slay_orc, telepathy, esp_orc};
    blade.inscription = add_shared_string("% %%all");
    // Until the object is fully known, the codes are left as they were typed.
    EXPECT_EQ(expand_inscription(blade), "% %%all");

    blade.ident |= Ident::fully_known;
    // "%" gives the Japanese signs and "%%" the English ones. Adding "all" brings in the kind's
    // own sust_str, hence "(St" at the end of the second half alone. An immunity hides the
    // matching resistance, and kill_orc hides slay_orc.
    EXPECT_EQ(expand_inscription(blade), "+腕*火r冷;麻/Xオ~感オ St;*Fi;Co;Fa/Xo~Tele~o(St");
    blade.extra_flags = {free_act};
    EXPECT_EQ(abbreviate_object_flags(blade, false, false), "Fa");
}

TEST_F(DescribeObjectTest, ALongDescriptionIsCutBetweenCharacters) {
    std::string inscription;
    for (int i = 0; i < 100; ++i) inscription += "表";
    // Each "表" takes two columns, so the one-column lead shifts every later character by one. In
    // one of the two cases the limit therefore falls in the middle of a character, which must be
    // dropped whole, leaving the text one column short.
    for (const char* lead : {"", "x"}) {
        object_record object = known(potion);
        object.inscription = add_shared_string(lead + inscription);
        const std::string text = describe_object(object);
        EXPECT_GE(text_width(text), max_description_length - 1);
        EXPECT_LE(text_width(text), max_description_length);
        EXPECT_EQ(characters_of(text).back(), "表");
    }
}

TEST_F(DescribeObjectTest, TheSeedAloneDecidesTheFlavours) {
    std::vector<int> rings;
    for (int sval = 0; sval < 12; ++sval) {
        rings.push_back(add_kind(Tval::ring, sval, "力"));
        k_info[rings.back()].flavour_name = "金の";
    }
    k_info[rings[0]].flags = {ObjectFlag::fixed_flavor};
    const auto deal = [&](std::uint32_t seed) {
        flavour_seed = seed;
        init_flavours();
        std::vector<int> flavours;
        for (const int ring : rings) flavours.push_back(k_info[ring].flavour);
        return flavours;
    };

    const std::vector<int> first = deal(12345);
    EXPECT_NE(deal(54321), first);
    // Dealing again with the first seed after another seed must give the same result, so nothing
    // may carry over from the deal before.
    EXPECT_EQ(deal(12345), first);
    EXPECT_EQ(first[0], rings[0]);
    // The flavours are shuffled among the rings: none is lost and none is given twice.
    EXPECT_EQ(std::set(first.begin(), first.end()), std::set(rings.begin(), rings.end()));
}

} // namespace
