/*
 * Tests how a game ends: the retire command, the winner's crown, the tombstone with its offer of a
 * dump, and the score list. The tests set the global player and flags, queue the keys that the
 * screens will ask for, and call one step or the whole of finish_game. They then check the
 * player's fields, the messages, the screen, the play record and the number of scores. The queued
 * answers must match the order of the screens.
 */
#include "save/game_end.h"

#include <filesystem>

#include "core/directories.h"
#include "core/file.h"
#include "core/path.h"
#include "creature/character_name.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/options.h"
#include "save/play_record.h"
#include "save/score_file.h"
#include "save/score_record.h"
#include "save/tombstone.h"
#include "support/game_test.h"

namespace {

class GameEnd : public GameTest {
protected:
    GameEnd() {
        savefile_base_name = "Ann";
        // With the base name set, this event sends out any lines held back from the fixture's own
        // start. Removing the file afterwards lets each test begin without a record.
        record_play_event(PlayEvent::free_text, 1, "");
        std::filesystem::remove(play_record_path());
        player.name = "Ann";
        player.is_playing = true;
    }

    static std::string play_record() { return open_file_by_name(play_record_path(), "r").read_rest(); }
    static std::string scores_path() { return build_file_path(apex_dir, "scores.raw"); }
    static int score_count() {
        // This replaces the global score file and leaves it closed, so count only after the code
        // under test has finished with it.
        score_file = open_file_descriptor(scores_path(), FileAccess::read);
        const int count = count_score_records(score_file);
        score_file.close();
        return count;
    }
};

TEST_F(GameEnd, SuicideWantsTheAtSignOnlyInAGameThatCountsForTheScore) {
    // The y agrees to the question, but the second key is not the at sign, so the character lives
    // on.
    type("yx");
    command_retire_or_suicide();
    EXPECT_FALSE(player.is_dead);

    type("y@");
    command_retire_or_suicide();
    EXPECT_TRUE(player.is_dead && player.leaving_floor && !player.is_playing);
    EXPECT_EQ(player.death_cause, "途中終了");
    EXPECT_TRUE(contains_text(play_record(), "ダンジョンの探索に絶望して自殺した。"));
    EXPECT_TRUE(contains_text(play_record(), "-------- ゲームオーバー --------"));

    // Revived so that the second call has a visible effect. With a mark against the score set, y
    // alone is enough and no at sign is typed.
    player.is_dead = false;
    noscore_flags.set(NoScore::wizard_mode);
    type("y");
    command_retire_or_suicide();
    EXPECT_TRUE(player.is_dead);
}

TEST_F(GameEnd, AWinnerRetiresWithLastWordsAndTheCrownMakesItARetirement) {
    winner_flag = 1;
    last_words = true;
    // The keys in order: y to agree, the at sign, the last words ended by Return, and y to accept
    // them.
    type("y@さらば\ry");
    command_retire_or_suicide();
    EXPECT_EQ(player.parting_message, "さらば");
    EXPECT_FALSE(contains_text(play_record(), "自殺"));

    // The present values lie below the highest ones, so the checks show that the crown restores
    // level 35 and the highest experience. Gold grows by 10000000, from 5 to 10000005.
    player.level = 20;
    player.level_highest = 35;
    player.exp_highest = 123456;
    player.gold = 5;
    current_level = 7;
    type(" ");
    show_winner_crown(player);
    EXPECT_EQ(player.death_cause, "ripe");
    EXPECT_EQ(player.level, 35);
    EXPECT_EQ(player.exp, 123456);
    EXPECT_EQ(player.gold, 10000005);
    EXPECT_EQ(current_level, 0);
    EXPECT_TRUE(screen_shows("偉大なる"));
    EXPECT_TRUE(contains_text(play_record(), "ダンジョンの探索から引退した。"));

    // Removing the record makes a new line detectable: for this cause the crown keeps the cause
    // and writes nothing, so the file must not come back.
    std::filesystem::remove(play_record_path());
    player.death_cause = "Seppuku";
    type(" ");
    show_winner_crown(player);
    EXPECT_EQ(player.death_cause, "Seppuku");
    EXPECT_FALSE(file_exists(play_record_path()));
}

TEST_F(GameEnd, TheStoneCentresLongTextsWithoutGoingNegative) {
    // The face is 31 columns wide: 2 letters leave 29, split into 14 on the left and 15 on the
    // right. A text of 70 is wider than the face and comes back unchanged.
    EXPECT_EQ(center_in_tombstone("ab"), std::string(14, ' ') + "ab" + std::string(15, ' '));
    const std::string long_name(70, 'n');
    EXPECT_EQ(center_in_tombstone(long_name), long_name);
}

TEST_F(GameEnd, ALongCauseTakesTwoRowsAndPushesThePlaceDown) {
    struct Case {
        std::string cause;
        std::string row14;
        std::string row15;
        std::string row16;
    };
    const std::string thirty_a(30, 'a');
    // A cause gets up to 30 columns a row. In the fourth case the a's fill row 14, the b's are cut
    // at 30 with an ellipsis, and the place moves down to row 16. The last case is 38 columns wide
    // and breaks before the bracket, although some words of the quoted name would still fit, so
    // the name stays whole.
    const Case cases[] = {
        {"途中終了", "<自殺>", "街で死んだ", ""},
        {"ripe", "引退後に天寿を全う", "", ""},
        {"小鬼", "小鬼", "に街で殺された", ""},
        {thirty_a + " " + std::string(40, 'b') + " " + std::string(40, 'c'), thirty_a, std::string(30, 'b') + "…",
         "に街で殺された"},
        {"abcdefghijklmnop 『xx yy zz ww vv uu』", "abcdefghijklmnop", "『xx yy zz ww vv uu』", "に街で殺された"},
    };
    current_level = 0;
    current_town = 1;
    for (const Case& one : cases) {
        SCOPED_TRACE(one.cause);
        player.death_cause = one.cause;
        show_tombstone(player);
        const auto stone_row = [this](int y) {
            // Skips the columns left of the face. The limit to the row's size matters because
            // substr throws when it starts beyond the end.
            const std::string text = row(y).substr(std::min<std::size_t>(11, row(y).size()));
            const auto first = text.find_first_not_of(" |");
            const auto last = text.find_last_not_of(" |");
            return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
        };
        EXPECT_EQ(stone_row(14), one.row14);
        EXPECT_EQ(stone_row(15), one.row15);
        EXPECT_EQ(stone_row(16), one.row16);
        EXPECT_EQ(stone_row(6), "Ann");
    }
}

TEST_F(GameEnd, TheWholeStoneStandsAboveTheOfferOfADump) {
    player.death_cause = "小鬼";
    show_tombstone(player);
    answer_in_turn({"\033"});
    show_death_info(player);
    ASSERT_EQ(last_question.size(), 24U);
    EXPECT_EQ(last_question[21], "キャラクターの記録をファイルに書き出すことができます。");
    EXPECT_EQ(last_question[22], "リターンキーでキャラクターを見ます。ESCで中断します。");

    // Below the message line every row of the picture shows as the file has it, but for the texts on the face.
    const auto around_the_texts = [](std::string text, int y) {
        constexpr int first_column = 11;
        constexpr int width = 31;
        if (y >= 6 && y <= 17) {
            // Short lines are padded first so that the replaced range exists.
            text.resize(std::max<std::size_t>(text.size(), first_column + width), ' ');
            text.replace(first_column, width, width, ' ');
        }
        // For a blank line the search gives npos, and adding 1 wraps it to 0, so the whole line is
        // erased.
        return text.erase(text.find_last_not_of(' ') + 1);
    };
    File picture = open_file_by_name(build_file_path(file_dir, "dead_j.txt"), "r");
    int rows = 0;
    for (auto line = read_text_line(picture); line; line = read_text_line(picture), ++rows) {
        // Row 0 is skipped because the message line covers it; the loop still counts it.
        if (rows == 0) continue;
        // Rows 21 and 22 hold the offer, so the picture must end by row 20.
        ASSERT_LT(rows, 21) << "the stone reaches the rows of the offer";
        EXPECT_EQ(around_the_texts(last_question[rows], rows), around_the_texts(*line, rows)) << "row " << rows;
    }
    // Keeps the test from passing on an empty or very short picture.
    EXPECT_GT(rows, 18);
}

// A named dump asks for a name again; Return on an empty name shows the sheet, whose ESC ends the screens.
TEST_F(GameEnd, ANamedDumpAsksAgainAndAnEmptyNameShowsTheSheetAsTheGuideSays) {
    player.death_cause = "小鬼";
    answer_in_turn({"hero.txt\r", "\r", "\033"});
    show_death_info(player);
    EXPECT_FALSE(read_user_file("hero.txt").empty());
    EXPECT_TRUE(screen_shows("何かキーを押すとさらに情報が続きます"));
    const std::string guide = beginners_guide();
    EXPECT_TRUE(contains_text(guide, "名前を打って Enter を押すと lib/user/ に書き出し、また名前を聞かれます。"));
    EXPECT_TRUE(contains_text(guide, "何も打たずに Enter を押すとキャラクターの画面が出ます"));
}

TEST_F(GameEnd, ScoresAreRefusedForEachMarkWithItsReason) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { score_file.close(); }, "スコア・ファイルが使用できません。"},
        {[] { noscore_flags.set(NoScore::debug_commands); }, "ウィザード・モードではスコアが記録されません。"},
        {[] { noscore_flags.set(NoScore::unique_mode); }, "ユニーク・モードではスコアが記録されません。"},
        {[] { noscore_flags = Flags<NoScore>::from_word(0x0100); }, "詐欺をやった人はスコアが記録されません。"},
        {[this] { player.death_cause = "強制終了中"; }, "強制終了のためスコアが記録されません。"},
        {[this] { player.death_cause = "途中終了"; }, "途中終了のためスコアが記録されません。"},
    };
    for (const auto& [set_up, message] : cases) {
        // Each case starts from a state that is otherwise accepted, so only its own mark can cause
        // the refusal. The file is opened anew because the first case closes it.
        score_file = open_file_descriptor(scores_path(), FileAccess::read_write);
        noscore_flags = {};
        player.death_cause = "小鬼";
        set_up();
        EXPECT_FALSE(is_score_allowed());
        EXPECT_TRUE(said(message));
    }
    score_file = open_file_descriptor(scores_path(), FileAccess::read_write);
    noscore_flags = {};
    // The cause is still the one of the last case, which was refused above. The winner flag alone
    // turns that into an accepted score.
    winner_flag = 1;
    EXPECT_TRUE(is_score_allowed());
}

TEST_F(GameEnd, ADeathGoesFromTheStoneToTheScoreListOnce) {
    player.is_dead = true;
    player.death_cause = "小鬼";
    answer_in_turn({"\033", "\033"});
    finish_game(player);
    EXPECT_EQ(score_count(), 1);
    EXPECT_TRUE(said("さようなら、Ann!"));
    EXPECT_TRUE(screen_shows("勇者の殿堂"));

    // The second run takes a single ESC because the stone's offer does not come again. The list is
    // shown, but the count stays at 1.
    player.score_pending = true;
    answer_in_turn({"\033"});
    finish_game(player);
    EXPECT_EQ(score_count(), 1);
}

TEST_F(GameEnd, ARetiredWinnerIsCrownedAndEntersTheListAsRetired) {
    winner_flag = 1;
    last_words = false;
    type("y@");
    command_retire_or_suicide();
    EXPECT_TRUE(player.parting_message.empty());

    std::vector<std::string> screens;
    screen.add_action([&] { screens.push_back(screen.screen_text()); });
    // The space leaves the crown, the first ESC the offer of a dump and the second the score list.
    answer_in_turn({" ", "\033", "\033"});
    finish_game(player);
    ASSERT_FALSE(screens.empty());
    EXPECT_TRUE(contains_text(screens[0], "来た、見た、勝った！"));
    EXPECT_EQ(score_count(), 1);
    EXPECT_TRUE(screen_shows("勝利の後に引退"));
    EXPECT_TRUE(said("さようなら、Ann!"));
}

TEST_F(GameEnd, WithoutAScoreFileADeathShowsNoList) {
    std::filesystem::remove(scores_path());
    player.is_dead = true;
    player.death_cause = "小鬼";
    answer_in_turn({"\033"});
    finish_game(player);
    EXPECT_TRUE(said("スコア・ファイルが使用できません。"));
    EXPECT_FALSE(screen_shows("勇者の殿堂"));
}

TEST_F(GameEnd, ALivingCharacterIsSavedAndSeesWhereItWouldStand) {
    // A living character sees its place in the list, but no score is written, so the count stays
    // 0.
    answer_in_turn({"\r", "\033"});
    finish_game(player);
    EXPECT_EQ(player.death_cause, "(元気に生きている)");
    EXPECT_TRUE(screen_shows("まだ生きている"));
    EXPECT_EQ(score_count(), 0);
}

} // namespace
