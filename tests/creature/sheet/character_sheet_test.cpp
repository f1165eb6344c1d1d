/*
 * Draws the pages of the character sheet into a test terminal and compares the text found there.
 * Each test shapes the fixture's player, draws a page and then searches the whole screen or cuts
 * fixed columns out of a row. Where worn equipment has to count, compute() runs between changing
 * the object and drawing. The last test drives the interactive viewer with keys queued beforehand.
 */
#include "creature/bonus/plain_creature.h"
#include "creature/character_sheet.h"
#include "creature/sheet/pages.h"
#include "model/game_run.h"

namespace {

using CharacterSheetTest = PlainCreatureTest;

TEST_F(CharacterSheetTest, ACreatureWithoutOriginShowsDashes) {
    be(Class::none, 1);
    player.name = "名無し";
    // The height 1001 splits into 10 and a remainder of 1, which is padded with a blank and not a
    // zero, hence "10. 1m". The weight 1500 is shown in tonnes as 1.50t.
    player.height = 1001;
    player.weight = 1500;
    display_character_sheet(SheetPage::main, player);
    for (const char* text :
         {"名前: 名無し", "種族: --------", "職業: --------", "主神: ------", "--[なし]", "(10. 1m/1.50t)"}) {
        EXPECT_TRUE(screen_shows(text));
    }
}

TEST_F(CharacterSheetTest, TheAttackLineGivesTheExpectedDamage) {
    be(Class::monk, 50);
    player.defence_bits = DefenceBit::stance_tiger;
    // The four blows and both bonuses are set directly, and the line must show them as given, with
    // the blows as 4.00.
    player.blows[0] = 4;
    player.hand_to_hit_shown[0] = 20;
    player.hand_to_dam_shown[0] = 10;
    display_character_sheet(SheetPage::main, player);
    EXPECT_TRUE(screen_shows("格闘    ( +20, +10)x 4.00: 265"));
    EXPECT_TRUE(screen_shows("白虎の構え"));

    be(Class::warrior, 1);
    object_record& dagger = wear(slot::second_hand, Tval::sword, sval::sword::dagger);
    dagger.dd = 2;
    dagger.ds = 5;
    dagger.todam = 3;
    // The dice were changed after the dagger was put on, so the figures have to be worked out
    // again. 2d5 averages 6, and with +3 and a single blow that makes 9.
    compute();
    display_character_sheet(SheetPage::main, player);
    EXPECT_TRUE(screen_shows("武器２  (  +0,  +3)x 1.00:   9"));
}

TEST_F(CharacterSheetTest, SkillsAreRatedByTheirGrade) {
    // A negative value is printed as 0. The step from 19 to 20 pins a grade boundary. Only the
    // first pair names its type; the bare braces after it take theirs from it.
    for (const auto& [value, text] : {std::pair{-5, "   0[無能]"},
                                      {19, "  19[劣悪]"},
                                      {20, "  20[苦手]"},
                                      {140, " 140[英雄的]"},
                                      {213, " 213[神域]"}}) {
        EXPECT_EQ(print_skill_rating(value, 10).text, text);
    }
}

TEST_F(CharacterSheetTest, TheProfileTellsHowTheGameEnded) {
    player.is_dead = true;
    player.death_cause = "ネズミ";
    display_character_sheet(SheetPage::profile, player);
    EXPECT_TRUE(screen_shows("の1階でネズミに殺された。"));
    // The death cause is still set, so this shows that the winner's ending takes precedence over
    // it.
    winner_flag = 1;
    display_character_sheet(SheetPage::profile, player);
    EXPECT_TRUE(screen_shows("…あなたは勝利の後引退した。"));
}

TEST_F(CharacterSheetTest, StatLimitsShowOnlyOnceTheyAreKnown) {
    wear(slot::cloak, Tval::cloak, sval::cloak::plain, 0, {ObjectFlag::str, ObjectFlag::sust_int}, 3);
    // The bits are assigned, not added, so the stat limits are unknown here and print as question
    // marks, while the bonus and the equipment marks still appear.
    player.knowledge_bits = Knowledge::life_rating;
    display_character_sheet(SheetPage::resistances, player);
    EXPECT_EQ(row(3).substr(15, 4), "????");
    EXPECT_EQ(row(3).substr(32, 3), " +3");
    // Columns from 49 on hold one mark for each place. The cloak's mark is the fifteenth: the size
    // of its bonus on the strength row, an s for the sustained stat below.
    EXPECT_EQ(row(3).substr(49), "..............3.........");
    EXPECT_EQ(row(4).substr(49), "..............s.........");

    player.knowledge_bits = Knowledge::stat_limits;
    display_character_sheet(SheetPage::resistances, player);
    EXPECT_EQ(row(3).substr(15, 4), "28.0");
}

// The form makes all three elements hurt a third more. Acid is immune, so both the v and the
// damage go. Electricity keeps 1.33 although its timed resistance is marked with #, and fire comes
// to a third of 1.33, which is 0.44.
TEST_F(CharacterSheetTest, AnImmunityCancelsAVulnerability) {
    player.defence_bits = DefenceBit::form_demon;
    player.timed_resist_elec = 1;
    wear(slot::cloak, Tval::cloak, sval::cloak::plain, 0, {ObjectFlag::im_acid, ObjectFlag::res_fire});
    compute();
    display_character_sheet(SheetPage::resistances, player);
    EXPECT_EQ(row(12).substr(9, 30), "..............*......... x0.00");
    EXPECT_EQ(row(13).substr(9, 30), ".......................#vx1.33");
    EXPECT_EQ(row(14).substr(9, 30), "..............+.........vx0.44");
}

TEST_F(CharacterSheetTest, TheViewerLeafsRoundAndRestoresTheScreen) {
    const std::string before = screen.screen_text();
    // The viewer reads keys until it is left, so the keys and the screen checks between them must
    // be queued before it starts.
    type("hhhhhhh");
    expect_on_screen_then("邪悪 倍打 : .......");
    type("h");
    expect_on_screen_then("プレイ時間");
    type("\033");
    view_character_sheet(player);
    EXPECT_EQ(screen.screen_text(), before);
}

} // namespace
