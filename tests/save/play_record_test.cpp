/*
 * Tests the play record, a text file to which game events add lines. Each test sends events
 * through record_play_event, the pet function or the menu, then compares the whole file, line by
 * line, with what it expects. An event's number and text mean different things by its kind, and
 * for some kinds the number decides whether the line is stamped with time and place. Global state
 * such as the savefile's base name and the pending place also shapes the result.
 */
#include "save/play_record.h"

#include <filesystem>

#include "core/directories.h"
#include "core/file.h"
#include "core/format.h"
#include "core/message_log.h"
#include "core/path.h"
#include "core/string_pool.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "model/dungeon.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/options.h"
#include "monster/monster_list.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace {

class PlayRecord : public GameTest {
protected:
    PlayRecord() {
        savefile_base_name = "Ann";
        // The lines of the fixture's birth go to a record of their own.
        record_play_event(PlayEvent::free_text, 1, "");
        std::filesystem::remove(play_record_path());
    }

    static std::vector<std::string> lines() {
        File file = open_file_by_name(play_record_path(), "r");
        std::vector<std::string> found;
        while (const auto line = read_text_line(file)) found.push_back(*line);
        return found;
    }

    // Expects the fixture's clock to stand at 6:00. The place is set to the right in 20 columns,
    // so an empty one leaves 20 blanks between the time and the text.
    static std::string stamped(std::string_view place, std::string_view text) {
        return format_text(" %2d:%02d %20s %s", 6, 0, place, text);
    }
};

TEST_F(PlayRecord, OnlyTheFirstTimedLineOnAFloorNamesThePlace) {
    // The day line has no stamp and so does not use up the pending place. The first identified
    // item takes it, and the second is left with blanks.
    play_record_place_pending = true;
    record_play_event(PlayEvent::new_day);
    record_play_event(PlayEvent::identified, 0, "剣");
    record_play_event(PlayEvent::identified, 0, "盾");
    const std::string place = format_text("%d階(%s):", current_level, d_info[dungeon_type].name);
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"1日目", stamped(place, "剣を識別した。"), stamped("", "盾を識別した。")}));
}

TEST_F(PlayRecord, ATimeStampLineEndsWithTheDateOfTheUsualFormAndALineFeed) {
    // The usual C form of a date, as in \"Thu Jan  1 00:00:00 1970\", has 24 characters without
    // its line feed.
    constexpr std::size_t date_bytes = 24;
    // The number 1 asks for a line without a stamp, and 0 for one with it.
    record_play_event(PlayEvent::time_stamp, 1, "記録");
    record_play_event(PlayEvent::time_stamp, 0, "開始");
    record_play_event(PlayEvent::identified, 0, "剣");
    const std::vector<std::string> found = lines();
    ASSERT_EQ(found.size(), 3U);
    const std::string plain = "記録 ";
    const std::string timed = stamped("", "開始 ");
    EXPECT_EQ(found[0].substr(0, plain.size()), plain);
    EXPECT_EQ(found[0].size(), plain.size() + date_bytes);
    EXPECT_EQ(found[1].substr(0, timed.size()), timed);
    EXPECT_EQ(found[1].size(), timed.size() + date_bytes);
    // Only the year is compared, since the seconds can move on between the two events.
    EXPECT_EQ(found[1].substr(timed.size() + date_bytes - 4), found[0].substr(plain.size() + date_bytes - 4))
        << "both end with the year";
    // This line would be joined to the one before it if the date did not end with a line feed.
    EXPECT_EQ(found[2], stamped("", "剣を識別した。"));
}

TEST_F(PlayRecord, TheArenaChampionGetsASecondLineWithoutAStamp) {
    // A positive number is a fight won, a negative one a fight lost. Winning the 39th fight also
    // adds the champion's line, so two events give three lines.
    record_play_event(PlayEvent::arena, 39, "竜");
    record_play_event(PlayEvent::arena, -5, "鬼");
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           stamped("", "闘技場の39回戦(竜)に勝利した。"),
                           "                 闘技場のすべての敵に勝利し、チャンピオンとなった。",
                           stamped("", "闘技場の5回戦で、鬼の前に敗れ去った。"),
                       }));
}

TEST_F(PlayRecord, AHiddenQuestLeavesNoLineAndOthersAreNamedFromTheQuestFile) {
    // The two quest lines differ, apart from their numbers, only in the next to last field, where
    // the 1 makes quest 3 a hidden one.
    open_file_by_name(build_file_path(edit_dir, "q_info.txt"), "w")
        .write("?:[EQU $QUEST_NUMBER 3]\nQ:3:N:隠れた用事\nQ:3:Q:4:0:0:0:1:0:0:1:0\n"
               "?:[EQU $QUEST_NUMBER 4]\nQ:4:N:見える用事\nQ:4:Q:4:0:0:0:1:0:0:0:0\n");
    // A hidden quest still reports success, as leaving out its line is no failure.
    EXPECT_TRUE(record_play_event(PlayEvent::quest_completed, 3));
    EXPECT_TRUE(record_play_event(PlayEvent::quest_entered, 4));
    EXPECT_EQ(lines(), (std::vector<std::string>{stamped("", "クエスト「見える用事」へと突入した。")}));
}

TEST_F(PlayRecord, LinesFromBeforeTheNameOpenTheCharactersRecord) {
    savefile_base_name.clear();
    // Without a base name the line is held in memory, and no file with an empty name may appear.
    // The next event after the name is set writes the held line first, then its own.
    EXPECT_TRUE(record_play_event(PlayEvent::free_text, 0, "先"));
    EXPECT_FALSE(file_exists(build_file_path(user_dir, "playrecord-.txt")));
    savefile_base_name = "Ann";
    record_play_event(PlayEvent::free_text, 1, "後");
    EXPECT_EQ(lines(), (std::vector<std::string>{stamped("", "先"), "後"}));
}

TEST_F(PlayRecord, AFileThatCannotBeOpenedSuspendsTheRecordWithOneMessage) {
    // A directory in the file's place makes opening it for writing fail.
    std::filesystem::create_directory(play_record_path());
    const std::string warning =
        format_text("%s を開くことができませんでした。プレイ記録を一時停止します。", path_as_text(play_record_path()));
    EXPECT_FALSE(record_play_event(PlayEvent::free_text, 0, "一"));
    EXPECT_TRUE(said(warning));
    const int logged = message_count();
    // The path is free again, so the second event could be written. It must still fail without a
    // further message, which shows that the suspension lasts.
    std::filesystem::remove(play_record_path());
    EXPECT_FALSE(record_play_event(PlayEvent::free_text, 0, "二"));
    EXPECT_EQ(message_count(), logged);
    EXPECT_FALSE(file_exists(play_record_path()));
}

TEST_F(PlayRecord, OnlyANamedPetsFateIsRecorded) {
    record_named_pet = true;
    const struct {
        bool pet;
        bool named;
        bool visible;
        const char* line; ///< How the line ends; none for no line.
    } cases[] = {
        {true, false, true, nullptr},
        {true, true, true, "「ポチ」が死んでしまった。"},
        {true, true, false, "何かが死んでしまった。"}, // named as the player sees it
        {false, true, true, nullptr},                  // no longer a pet
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "pet " << row.pet << ", named " << row.named << ", seen " << row.visible);
        // A new record and an empty monster list keep the rows apart, so a line can come only from
        // the present one.
        std::filesystem::remove(play_record_path());
        clear_monster_list();
        creature_record& pet = add_monster({3, 8});
        pet.relation_flags.set(Relation::pet, row.pet);
        // Index 0 means that the monster has no name of its own.
        pet.pet_name_index = row.named ? add_shared_string("ポチ") : 0;
        pet.is_visible = row.visible;
        record_named_pet_event(PetEvent::died, pet);
        const std::vector<std::string> found = lines();
        if (row.line == nullptr) {
            EXPECT_TRUE(found.empty());
        } else {
            ASSERT_EQ(found.size(), 1U);
            EXPECT_TRUE(found[0].ends_with(row.line)) << found[0];
        }
    }
}

TEST_F(PlayRecord, TheMenuAddsANoteAndErasesTheRecord) {
    // The 2 adds a note, whose text ends with Return, and ESC leaves the menu.
    answer_in_turn({"2", "覚え書き\r", "\033"});
    play_record_menu();
    EXPECT_EQ(lines(), (std::vector<std::string>{stamped("", "覚え書き")}));

    answer_in_turn({"4", "y", "\033"});
    play_record_menu();
    EXPECT_TRUE(said("記録を消去しました。"));
    // Erasing leaves an empty file behind instead of removing it.
    EXPECT_TRUE(file_exists(play_record_path()));
    EXPECT_TRUE(lines().empty());
}

} // namespace
