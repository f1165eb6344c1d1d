/*
 * Checks the score list from the packed bytes of one record up to the lines drawn on screen.
 * Records are built from the player, encoded, inserted in descending order of points and read back
 * by position, all through the shared score_file descriptor that the fixture opens. The insert and
 * display calls take no file argument, so that descriptor has to be open before they run. Tests
 * that draw a page queue an Escape key first, then compare screen rows.
 */
#include "save/score_file.h"

#include <cstring>
#include <filesystem>

#include "core/directories.h"
#include "core/format.h"
#include "core/path.h"
#include "model/dungeon.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/options.h"
#include "save/points.h"
#include "save/score_record.h"
#include "save/score_screen.h"
#include "support/game_test.h"
#include "town/arena.h"

namespace {

class ScoreFile : public GameTest {
protected:
    // The old file is removed before the exclusive create, so each test starts with an empty list.
    // The descriptor is then reopened for both reading and writing, since the tests insert records
    // and read them back through it.
    ScoreFile() {
        std::filesystem::remove(path());
        score_file = create_file_exclusive(path());
        score_file.close();
        score_file = open_file_descriptor(path(), FileAccess::read_write);
    }

    static std::string path() { return build_file_path(apex_dir, "scores.raw"); }

    // Points are right-aligned to nine characters, the width of the stored field, so entry(500)
    // holds six spaces and then 500. The other fields come from the current player_creature.
    static score_record entry(long points, std::string name = "Ann") {
        score_record record = build_score_record(player_creature, false);
        record.points = format_text("%9ld", points);
        record.name = std::move(name);
        return record;
    }

    // Reads from position 0 until a read yields no record, so the result gives both the order and
    // the length of the list.
    static std::vector<long> points_in_file() {
        std::vector<long> points;
        for (int position = 0; const auto record = read_score_record(score_file, position); ++position) {
            points.push_back(score_number(record->points));
        }
        return points;
    }
};

TEST_F(ScoreFile, TheRecordLiesAtItsOffsetsAndFullFieldsHaveNoTerminator) {
    // Gold fills all ten bytes from 18 to 27 and turn starts at 28, leaving no room for a
    // terminator. Race is given five characters for a three-byte field, so only 300 may be stored;
    // anything longer would run into the class at 161.
    score_record record{.version = "0.2.0",
                        .points = "123456789",
                        .gold = "4294967295",
                        .turn = "        7",
                        .date = "@20260101",
                        .name = "Ann",
                        .user = "      0",
                        .sex = "m",
                        .race = "30000",
                        .class_number = " 1",
                        .personality = " 0",
                        .level = "  5",
                        .depth = " 10",
                        .max_level = "  6",
                        .max_depth = " 12",
                        .cause = "yet"};
    const ScoreBytes bytes = encode_score_record(record);

    // Starting from zeros means the comparison also requires every gap and unused tail byte to be
    // zero.
    ScoreBytes expected{};
    const auto put = [&expected](int offset, std::string_view text) {
        std::memcpy(expected.data() + offset, text.data(), text.size());
    };
    put(0, "0.2.0");
    put(8, "123456789");
    put(18, "4294967295");
    put(28, "        7");
    put(38, "@20260101");
    put(48, "Ann");
    put(148, "      0");
    put(156, "m");
    put(158, "300");
    put(161, " 1");
    put(164, " 0");
    put(167, "  5");
    put(171, " 10");
    put(175, "  6");
    put(179, " 12");
    put(183, "yet");
    EXPECT_EQ(bytes, expected);

    const score_record back = decode_score_record(bytes);
    EXPECT_EQ(back.gold, "4294967295");
    EXPECT_EQ(back.race, "300");
    EXPECT_EQ(back.turn, "        7");
}

TEST_F(ScoreFile, ALongCauseIsCutOnACharacterAndTheUndeadCountTheirTurnsLater) {
    // The cause is 15 single bytes followed by 15 two-byte characters, 45 bytes in all. A cut
    // leaves 38 bytes for text before the ellipsis, but byte 38 would split a character (15 + 11 *
    // 2 = 37), so the text stops at 37.
    player.death_cause = std::string(15, 'a') + std::string(30, '\x88');
    for (std::size_t i = 15; i < 45; i += 2) player.death_cause[i + 1] = '\x9F';
    turn_counter = 80000;
    score_record record = build_score_record(player, false);
    EXPECT_EQ(record.cause, player.death_cause.substr(0, 37) + "…");
    EXPECT_EQ(record.turn, "    80000");

    // The boundary: 39 bytes are kept whole, while 40 are already shortened to 38 plus the
    // ellipsis.
    player.death_cause = std::string(39, 'b');
    EXPECT_EQ(build_score_record(player, false).cause, player.death_cause);
    player.death_cause = std::string(40, 'b');
    EXPECT_EQ(build_score_record(player, false).cause, std::string(38, 'b') + "…");

    // For this race the stored turn is 75000 lower: 80000 becomes 5000. At 70000 the result stops
    // at 0 instead of going negative.
    player.race1 = player.race2 = Race::horse;
    turn_counter = 80000;
    EXPECT_EQ(build_score_record(player, false).turn, "     5000");
    turn_counter = 70000;
    EXPECT_EQ(build_score_record(player, false).turn, "        0");
}

TEST_F(ScoreFile, EqualScoresStayAheadAndTheListKeepsNineHundredNinetyNine) {
    // The return value is the zero-based position. Bob's 500 lands at 2, behind the equal score
    // that was there first.
    EXPECT_EQ(insert_score_record(entry(500)), 0);
    EXPECT_EQ(insert_score_record(entry(700)), 0);
    EXPECT_EQ(insert_score_record(entry(500, "Bob")), 2);
    EXPECT_EQ(points_in_file(), (std::vector<long>{700, 500, 500}));
    EXPECT_EQ(read_score_record(score_file, 2)->name, "Bob");

    const ScoreBytes filler = encode_score_record(entry(100));
    // Fills positions 3 to 998 by writing encoded records directly, which keeps the order because
    // 100 is below the three scores already present.
    score_file.seek(3 * score_record_size);
    for (int more = 3; more < max_score_count; ++more)
        ASSERT_TRUE(write_block(score_file, filler.data(), filler.size()));
    ASSERT_EQ(points_in_file().size(), 999U);
    EXPECT_EQ(insert_score_record(entry(600)), 1);
    EXPECT_EQ(points_in_file().size(), 999U);
    EXPECT_EQ(points_in_file().back(), 100);
    // A score below all others still enters a full list: it takes the last position, 998, and
    // replaces the record there.
    EXPECT_EQ(insert_score_record(entry(1, "Last")), 998);
    EXPECT_EQ(points_in_file().size(), 999U);
    EXPECT_EQ(read_score_record(score_file, 998)->name, "Last");
}

TEST_F(ScoreFile, PointsCountDepthExperienceTheArenaAndTheOptions) {
    preserve_mode = false;
    player.exp_max = 1000;
    // Clearing every depth leaves entry 1 as the only one that can contribute.
    deepest_level.assign(deepest_level.size(), 0);
    deepest_level[1] = 10;
    // An index of -1 adds nothing. Index 5 adds 5 * 5 * 100 = 2500, while index 35 adds 35 * 35 *
    // 1000. The ironman option then doubles the whole sum, arena part included.
    arena_fight_index = -1;
    EXPECT_EQ(compute_total_points(player), 2200U);
    arena_fight_index = 5;
    EXPECT_EQ(compute_total_points(player), 4700U);
    arena_fight_index = 35;
    EXPECT_EQ(compute_total_points(player), 2200U + 35 * 35 * 1000);
    ironman_downward = true;
    EXPECT_EQ(compute_total_points(player), 2 * (2200U + 35 * 35 * 1000));

    // This personality overrides the sum: with the arena and ironman settings still in force the
    // score is 1, or 2 for a winner.
    player.personality = Personality::munchikin;
    EXPECT_EQ(compute_total_points(player), 1U);
    winner_flag = 1;
    EXPECT_EQ(compute_total_points(player), 2U);
}

TEST_F(ScoreFile, TheFinalScoreIsInsertedAndShownAndANumberOutsideATableNamesNothing) {
    player.name = "Ann";
    player.death_cause = "小鬼";
    // The current level supplies the floor of death, and the deepest level supplies the maximum
    // shown beside the character level.
    current_level = 3;
    deepest_level[dungeon_type] = 4;
    type("\033");
    expect_row_then(2, format_text("  1.%9s  平凡Ann", build_score_record(player, false).points));
    EXPECT_TRUE(record_final_score(player));
    EXPECT_EQ(row(3), "               人間/戦士(レベル1/最高  4階)");
    EXPECT_EQ(row(4), "              3階で小鬼に殺された");

    // None of these three numbers has a name in its table, so the names are left blank and only
    // the slash between race and class remains.
    score_record stranger = entry(1);
    stranger.race = "300";
    stranger.class_number = "99";
    stranger.personality = "77";
    insert_score_record(stranger);
    type("\033");
    show_score_page(0, 10, 1);
    EXPECT_EQ(row(6), "  2.        1  Ann");
    EXPECT_EQ(row(7), "               /(レベル1/最高  4階)");
}

TEST_F(ScoreFile, APredictionShowsTheLivingCharacterWithoutWritingIt) {
    insert_score_record(entry(999999));
    type("\033");
    predict_score_rank(player);
    EXPECT_EQ(points_in_file().size(), 1U);
    EXPECT_TRUE(screen_shows("まだ生きている"));
    EXPECT_TRUE(screen_shows("日付:今日"));

    // With the descriptor closed, the prediction reports that the score file is unusable, and no
    // key needs to be queued.
    score_file.close();
    predict_score_rank(player);
    EXPECT_TRUE(said("スコア・ファイルが使用できません。"));
}

TEST_F(ScoreFile, APredictionAboveTheLastEntryStillListsEveryEntryBelowIt) {
    player.name = "Gen";
    player.exp_max = 1000;
    // Mio is first in the file but is drawn as number 2, because the predicted entry takes a place
    // on the page without being stored. Entries start four rows apart, at rows 2, 6 and 10.
    insert_score_record(entry(0, "Mio"));
    type("\033");
    predict_score_rank(player);
    EXPECT_TRUE(row(2).ends_with("Gen")) << row(2);
    EXPECT_EQ(row(6), "  2.        0  平凡Mio");

    insert_score_record(entry(999999, "Ann"));
    type("\033");
    predict_score_rank(player);
    EXPECT_TRUE(row(2).ends_with("Ann")) << row(2);
    EXPECT_TRUE(row(6).ends_with("Gen")) << row(6);
    EXPECT_EQ(row(10), "  3.        0  平凡Mio");
}

TEST_F(ScoreFile, AnEntrySaysWhereTheCharacterLivesOrDied) {
    // The causes yet, ripe and Seppuku select fixed phrases with the place in brackets; other text
    // is treated as the killer's name. Depth 0 reads as the surface.
    const struct {
        std::string cause;
        int depth;
        std::string line;
    } cases[] = {
        {"yet", 0, "まだ生きている (地上)"},  {"yet", 5, "まだ生きている (5階)"},
        {"ripe", 0, "勝利の後に引退 (地上)"}, {"Seppuku", 50, "勝利の後に切腹 (50階)"},
        {"小鬼", 0, "地上で小鬼に殺された"},  {"小鬼", 3, "3階で小鬼に殺された"},
    };
    int position = 0;
    for (const auto& test : cases) {
        // Points fall by one per case, so each record lands at index position, and the one-entry
        // page always draws it at the same rows.
        score_record record = entry(1000 - position);
        record.cause = test.cause;
        record.depth = format_text("%3d", test.depth);
        insert_score_record(record);
        type("\033");
        show_score_page(position, position + 1, -1);
        EXPECT_EQ(row(4), std::string(14, ' ') + test.line) << test.cause << " " << test.depth;
        ++position;
    }
}

TEST_F(ScoreFile, ARecordOfNothingButHighBytesIsShownWithinItsFields) {
    ScoreBytes noise;
    // No zero byte ends any field, so decoding has to stop at the field widths: 100 bytes for the
    // name and 40 for the cause. Points without digits count as 0, which is why a score of 1 is
    // placed ahead of this record.
    noise.fill('\x88');
    ASSERT_TRUE(write_block(score_file, noise.data(), noise.size()));
    const score_record record = *read_score_record(score_file, 0);
    EXPECT_EQ(record.name.size(), 100U);
    EXPECT_EQ(record.cause.size(), 40U);
    EXPECT_EQ(score_number(record.points), 0);
    type("\033");
    show_score_page(0, 10, -1);
    EXPECT_TRUE(row(2).starts_with("  1."));
    EXPECT_EQ(find_score_slot(1), 0);
}

} // namespace
