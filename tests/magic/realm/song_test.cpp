/*
 * Checks how a bard's songs start, replace each other, are paid for and end. At most one song is
 * in play, so dispatching another spell of the realm ends the old song before doing anything else.
 * resume_song then charges and performs the current song once a turn until mana runs short. The
 * tests follow song_in_play, the player's action and the farewell messages through these steps.
 */
#include <gtest/gtest.h>

#include "core/message.h"
#include "game/world_step/upkeep.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/song.h"
#include "model/creature.h"
#include "support/game_test.h"

namespace {

class Songs : public GameTest {
protected:
    Songs() {
        become({.class_index = Class::bard, .first_realm = Realm::music, .level = 30});
        player.mana = player.max_mana = 200;
    }
    SpellResult sing(int spell, spell_mode mode = spell_mode::cast) {
        return dispatch_realm_spell(player, Realm::music, spell, mode);
    }
    // Spell 1 has an empty info line, which must not be mistaken for a missing result.
    std::string info(int spell) { return sing(spell, spell_mode::info).value_or("(none)"); }
};

TEST_F(Songs, InfoLinesFollowTheBardsLevel) {
    const std::tuple<int, int, const char*> cases[] = {
        {2, 1, "損傷:4d4"},     {2, 50, "損傷:13d4"},  {13, 30, "損傷:16d7"},      {22, 40, "損傷:34d10"},
        {3, 9, "効力:0d2"},     {15, 30, "効力:12d6"}, {20, 10, "損傷:1d30+1d30"}, {4, 1, "回復:2d6"},
        {30, 10, "損傷:60d10"}, {1, 30, ""},
    };
    for (const auto& [spell, level, shown] : cases) {
        player.level = static_cast<std::int16_t>(level);
        EXPECT_EQ(info(spell), shown) << spell << " L" << level;
    }
}

TEST_F(Songs, ANewSongEndsTheOldOneFirst) {
    EXPECT_TRUE(sing(0));
    EXPECT_TRUE(said("ゆっくりとしたメロディを口ずさみ始めた．．．"));
    EXPECT_EQ(player.song_in_play(), Song::slowness);
    EXPECT_EQ(player.action, Action::singing);

    EXPECT_TRUE(sing(11));
    EXPECT_TRUE(said("歌うのをやめた。"));
    EXPECT_EQ(player.song_in_play(), Song::stealth);
    // The player keeps the number of the spell as well as the song.
    EXPECT_EQ(player.song_spell(), 11);
    EXPECT_EQ(player.action, Action::singing);

    // A failed cast ends the song without starting one; a one-time spell does the same and then acts.
    EXPECT_TRUE(sing(11, spell_mode::failed));
    EXPECT_EQ(player.song_in_play(), Song::none);
    EXPECT_TRUE(said("姿がはっきりと見えるようになった。"));
    EXPECT_EQ(player.action, Action::none);
}

TEST_F(Songs, CancellingTheAimOfAOneTimeSongHasAlreadyEndedTheSong) {
    EXPECT_TRUE(sing(7));
    answer_in_turn({"\033"});
    // The old song is stopped before the direction is asked, so ESC cancels the new spell but does
    // not bring the song back.
    EXPECT_FALSE(sing(2));
    EXPECT_EQ(player.song_in_play(), Song::none);
    EXPECT_TRUE(said("ヒーローの気分が消え失せた。"));
}

TEST_F(Songs, StoppingTheElementalSongNamesOnlyWhatIsNotStillResisted) {
    // Acid is still resisted from another source when the song ends, so its loss must not be
    // announced, while the other four resistances came from the song alone.
    player.timed_resist_acid = 10;
    EXPECT_TRUE(sing(17));
    end_song(player);
    EXPECT_FALSE(said("酸への耐性が薄れた気がする。"));
    for (const char* lost : {"電撃への耐性が薄れた気がする。", "火への耐性が薄れた気がする。",
                             "冷気への耐性が薄れた気がする。", "毒への耐性が薄れた気がする。"}) {
        EXPECT_TRUE(said(lost)) << lost;
    }
}

TEST_F(Songs, TheDetectionSongRevealsMoreTheLongerItIsSung) {
    // Level, then the stage after each upkeep. The stage rises by one a turn up to a limit set by
    // level: 19 at level 50, 6 at 20, and none at 14. A repeated last number shows that the limit
    // holds.
    const std::pair<int, std::vector<int>> cases[] = {
        {50, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 19}},
        {20, {1, 2, 3, 4, 5, 6, 6}},
        {14, {0, 0, 0}},
    };
    for (const auto& [level, stages] : cases) {
        player.level = static_cast<std::int16_t>(level);
        // Singing again starts the stage afresh: the case before ended at 19, and the next one
        // must begin at 1.
        EXPECT_TRUE(sing(8));
        for (const int stage : stages) {
            sing(8, spell_mode::upkeep);
            EXPECT_EQ(player.detection_song_stage(), stage) << "L" << level;
        }
    }
}

TEST_F(Songs, ASongIsPaidForEachTurnAndEndsWhenManaRunsShort) {
    EXPECT_TRUE(sing(4)); // four mana for a novice, half of it a turn
    player.hp = 1;
    player.mana = 4;
    player.mana_fraction = 0;
    // Two points a turn take the mana from 4 to 2 to 0. The song outlives the turn that reaches
    // zero and ends only on the third call, which cannot be paid. The healing comes in the same
    // call as the payment.
    resume_song();
    EXPECT_EQ(player.mana, 2);
    EXPECT_GT(player.hp, 1);
    resume_song();
    EXPECT_EQ(player.mana, 0);
    EXPECT_EQ(player.song_in_play(), Song::life);
    resume_song();
    EXPECT_EQ(player.song_in_play(), Song::none);
    EXPECT_EQ(player.action, Action::none);
}

} // namespace
