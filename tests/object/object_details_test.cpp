/*
 * Checks the detail screen of an object and the sentences it is made from. show_object_details()
 * returns whether it had anything to show, and each page waits for a key, so keys and screen
 * checks are queued before the call. The ability and activation texts are also tested directly,
 * without a screen.
 */
#include "object/describe/object_details.h"

#include "model/ego_id.h"
#include "object/describe/ability_sentences.h"
#include "object/describe/activation_text.h"
#include "support/object_test.h"

namespace {

using ObjectDetailsTest = ObjectTest;

TEST_F(ObjectDetailsTest, TrivialLinesAloneAreShownOnlyOnRequest) {
    k_info[sword].text = "ありふれた剣だ。";
    object_record blade = known(sword);
    blade.cursed = CURSED;
    // No key is queued yet, so this call has to return without opening a page. The kind's text and
    // a light curse do not count as worth showing.
    EXPECT_FALSE(show_object_details(blade));

    expect_row_then(3, "それは呪われている。");
    // One key for each of the two calls below. The row check runs on the page of the first.
    type("  ");
    EXPECT_TRUE(show_object_details(blade, DetailsMode::always));
    blade.cursed |= HEAVY_CURSE;
    EXPECT_TRUE(show_object_details(blade));
}

TEST_F(ObjectDetailsTest, LongListsArePaged) {
    object_record blade = known(sword);
    // Sets every flag of one word, which gives more sentences than fit on a page.
    blade.extra_flags.words[1] = ~0U;
    expect_row_then(22, "-- 続く --");
    type(" ");
    // The blank lines after the closing prompt belong to the check: nothing of the first page may
    // be left below it.
    expect_on_screen_then("それは矢やボルトを反射する。\n[何かキーを押すとゲームに戻ります]\n\n");
    type(" ");
    EXPECT_TRUE(show_object_details(blade));
}

TEST_F(ObjectDetailsTest, OnlySomeKillsHideTheirSlay) {
    object_record blade = known(sword);
    blade.extra_flags = {ObjectFlag::kill_dragon, ObjectFlag::slay_dragon, ObjectFlag::kill_orc, ObjectFlag::slay_orc};
    // Four flags give three sentences, so one of the two kills swallows its slay and the other
    // does not.
    EXPECT_EQ(describe_abilities(blade).size(), 3U);
}

TEST_F(ObjectDetailsTest, ALightTellsItsRadiusByItsKindAndEgo) {
    struct Case {
        int sval;
        int ego;
        std::string sentence;
    };
    using namespace sval::light;
    // The shining ego adds one to the radius, from 1 to 2 and from 2 to 3. The darkness ego
    // replaces the sentence with one about narrowing the light.
    for (const Case& c : {Case{torch, 0, "それは燃料補給によって明かり(半径 1)を授ける。"},
                          {torch, ego_id::light_shining, "それは燃料補給によって明かり(半径 2)を授ける。"},
                          {lantern, ego_id::light_shining, "それは燃料補給によって明かり(半径 3)を授ける。"},
                          {everlasting_lamp, 0, "それは永遠なる明かり(半径 2)を授ける。"},
                          {lantern, ego_id::light_darkness, "それは明かりの半径を狭める(半径に-2)。"}}) {
        // Every case starts from the same record, so the differences can come from sval and name2
        // alone.
        object_record light = known(ObjectTest::torch);
        light.sval = c.sval;
        light.name2 = c.ego;
        expect_on_screen_then(c.sentence);
        type(" ");
        EXPECT_TRUE(show_object_details(light));
    }
}

TEST_F(ObjectDetailsTest, ActivationTextComesFromTheFirstSourceThatHasOne) {
    const std::pair<object_record, std::string> cases[] = {
        {{.tval = Tval::sword, .xtra2 = 30}, "未定義"},
        {{.tval = Tval::sword, .xtra2 = 126}, "帰還の詔 : 200 ターン毎"},
        {{.tval = Tval::ring, .sval = sval::ring::fire, .name2 = ego_id::ring_fire_breath},
         "火炎のブレス (200) と火への耐性 : 200 ターン毎"},
        {{.tval = Tval::ring, .name2 = ego_id::ring_fire_breath}, "火炎のブレス (200) : 250 ターン毎"},
        {{.tval = Tval::ring}, "奇妙な光"},
        {{.tval = Tval::dragon_armour, .sval = 7}, "空気の息"},
    };
    // Bound by value, so each case can be changed although the array is const.
    for (auto [object, text] : cases) {
        object.kind = sword;
        // Without the activate flag the answer is "なし", whatever sources the object has.
        EXPECT_EQ(describe_activation(object), "なし");
        object.extra_flags.set(ObjectFlag::activate);
        EXPECT_EQ(describe_activation(object), text);
    }
}

} // namespace
