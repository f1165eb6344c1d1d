/*
 * Calls the castle and quest entrance actions directly, without playing through a town. Both read
 * the quest's number from the special field of the grid under the player, so a test writes it
 * there, sets the quest's status, queues answers if a question is due and then runs the action.
 * The results are read from quest_list, the screen and the globals for the current quest and
 * level. Further tests cover finding a quest by its level, and the help pages.
 */
#include "core/directories.h"
#include "core/encoding.h"
#include "core/file.h"
#include "core/format.h"
#include "core/path.h"
#include "core/text.h"
#include "creature/birth/starting_quests.h"
#include "model/dungeon.h"
#include "model/dungeon_id.h"
#include "model/floor_change_mode.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "support/game_test.h"
#include "town/quest.h"

namespace {

/// 冬ごもりの前に: kill a number of a species drawn by the castle.
constexpr int species_quest = 15;
/// 穀物倉の鼠: kill everything on its own map.
constexpr int map_quest = 1;

class Quests : public GameTest {
protected:
    // The castle sets this flag when its business calls for the town to be built again, so the
    // tests read it as the sign of a rebuild. It has to start out false for that.
    Quests() { all_pets_follow = false; }

    // A quest number of 0 stands for a castle with nothing to offer.
    void offer_at_the_castle(int quest) { cell_at(player.pos()).special = static_cast<std::int16_t>(quest); }
};

TEST_F(Quests, ASpeciesQuestIsReadBeforeItIsOfferedAndKeepsItsDraw) {
    quest_record& quest = quest_list[species_quest];
    // An empty record makes the castle read the quest and draw a species and number for it.
    // Declining leaves the quest untaken but keeps the draw, so the second visit must offer the
    // same.
    quest = {};
    offer_at_the_castle(species_quest);
    answer_in_turn({"n"});
    castle_quest_action();
    ASSERT_EQ(quest.type, QuestType::kill_species);
    ASSERT_NE(quest.species, 0);
    const Species& drawn = species_info[quest.species];
    EXPECT_FALSE(drawn.is_unique());
    EXPECT_EQ(drawn.rarity, 1);
    EXPECT_GE(quest.kill_target, 1);
    EXPECT_LE(quest.kill_target, 4);
    EXPECT_TRUE(contains_text(last_question[8], "クエスト: " + drawn.name));
    EXPECT_EQ(quest.status, QuestStatus::untaken);
    EXPECT_FALSE(all_pets_follow);

    // The pair holds copies, so the checks below compare with the first draw and not with the
    // record itself.
    const auto [species, target] = std::pair{quest.species, quest.kill_target};
    answer_in_turn({"y"});
    castle_quest_action();
    EXPECT_EQ(quest.species, species);
    EXPECT_EQ(quest.kill_target, target);
    EXPECT_EQ(quest.status, QuestStatus::taken);
    EXPECT_TRUE(said("クエスト『冬ごもりの前に』を受諾しました。"));
    EXPECT_TRUE(all_pets_follow);
}

// Three in ten of 400 offers is 120 on average, and the count must lie strictly between 80 and
// 160. The standard deviation is about 9, so chance alone hardly ever breaks these bounds.
TEST_F(Quests, TheNumberToKillIsOneThreeTimesInTen) {
    quest_record& quest = quest_list[species_quest];
    int ones = 0;
    constexpr int offers = 400;
    for (int i = 0; i < offers; ++i) {
        // Without this reset the first draw would be kept and counted 400 times.
        quest = {};
        offer_at_the_castle(species_quest);
        answer_in_turn({"n"});
        castle_quest_action();
        ones += quest.kill_target == 1 ? 1 : 0;
    }
    EXPECT_GT(ones, offers * 2 / 10);
    EXPECT_LT(ones, offers * 4 / 10);
}

struct StatusCase {
    QuestStatus before;
    QuestStatus after;
    // Null where no text is checked.
    const char* text; ///< On the screen.
    bool rebuilds;
};

// A visit moves the status on by one stage at most. A quest still under way or already finished
// stays as it is and causes no rebuild.
TEST_F(Quests, TheCastleSettlesWhatTheQuestCameTo) {
    const StatusCase cases[] = {
        {QuestStatus::taken, QuestStatus::taken, "あなたは現在のクエストを終了させていません！", false},
        {QuestStatus::completed, QuestStatus::rewarded, "これで冬が越せる。", true},
        {QuestStatus::failed, QuestStatus::failure_reported, "穀物倉の鼠", true},
        {QuestStatus::finished, QuestStatus::finished, nullptr, false},
    };
    for (const StatusCase& test : cases) {
        all_pets_follow = false;
        quest_list[map_quest].status = test.before;
        offer_at_the_castle(map_quest);
        castle_quest_action();
        EXPECT_EQ(quest_list[map_quest].status, test.after) << static_cast<int>(test.before);
        if (test.text != nullptr) {
            EXPECT_TRUE(screen_shows(test.text)) << test.text;
        }
        EXPECT_EQ(all_pets_follow, test.rebuilds) << static_cast<int>(test.before);
    }
    offer_at_the_castle(0);
    castle_quest_action();
    EXPECT_TRUE(screen_shows("今のところクエストはありません。"));
}

struct EntranceCase {
    const char* name;
    QuestType type_left; ///< Of the quest whose floor the player leaves.
    int level_after;
};

TEST_F(Quests, AQuestEntranceLeadsToItsFloor) {
    build_floor({"#####", "#.@.#", "#####"}, {{'@', "QUEST_ENTER"}});
    // All three start from level 7. Only on leaving a random quest's floor does the level stay at
    // 7; from another quest or from none it becomes 1.
    const EntranceCase cases[] = {
        {"from a random quest's floor", QuestType::random, 7},
        {"from another quest's floor", QuestType::kill_all, 1},
        {"from no quest", QuestType::none, 1},
    };
    for (const EntranceCase& test : cases) {
        current_level = 7;
        // The same quest record serves for both kinds of floor, with its type overwritten for each
        // case; 0 means that the player is on no quest.
        current_quest = test.type_left == QuestType::none ? 0 : quest_id::first_random;
        quest_list[quest_id::first_random].type = test.type_left;
        quest_list[quest_id::first_random].status = QuestStatus::finished;
        cell_at(player.pos()).special = map_quest;
        // Cleared for each case, or the flag set by the one before would satisfy the check.
        player.leaving_floor = false;
        answer_in_turn({"y"});
        enter_quest_command();
        EXPECT_EQ(current_level, test.level_after) << test.name;
        EXPECT_EQ(current_quest, map_quest) << test.name;
        EXPECT_TRUE(player.leaving_floor) << test.name;
    }
    current_quest = 0;
}

TEST_F(Quests, NoEntranceHere) {
    enter_quest_command();
    EXPECT_TRUE(said("ここにはクエストの入口はない。"));
    EXPECT_FALSE(player.leaving_floor);
}

TEST_F(Quests, ARandomQuestIsFoundByBothLookups) {
    current_quest = 0;
    dungeon_type = dungeon_id::random_quests;
    // Two places past the first random quest, so a lookup that tried only the first would miss it.
    // Both the level and the dungeon must match: level 13 gives 0, and so does level 12 in another
    // dungeon.
    quest_record& quest = quest_list[quest_id::first_random + 2];
    quest.type = QuestType::random;
    quest.status = QuestStatus::taken;
    quest.level = 12;
    quest.dungeon = dungeon_id::random_quests;
    EXPECT_EQ(random_quest_index_for_level(12), quest_id::first_random + 2);
    EXPECT_EQ(quest_index_for_level(12), quest_id::first_random + 2);
    EXPECT_EQ(quest_index_for_level(13), 0);
    dungeon_type = dungeon_id::labyrinth;
    EXPECT_EQ(random_quest_index_for_level(12), 0);
}

TEST_F(Quests, TheHelpStatesTheGoalAsTheWinningQuestSetsIt) {
    // Comes first because the goal's species, dungeon and level are read from quest_list below.
    init_quests_at_birth();
    const quest_record& goal = quest_list[quest_id::winning];
    // The quest list gives the goal by the quest's name and its line by the monster's, so the help names both.
    const std::string where[] = {goal.name, species_info[goal.species].name, d_info[goal.dungeon].name,
                                 format_text("%d 階", goal.level)};
    for (const char* page : {"jstart.txt", "jworld.txt"}) {
        // A phrase may be broken over two lines.
        std::string text;
        File help = open_file_by_name(build_file_path(help_dir, page), "r");
        while (const auto line = read_text_line(help)) text += *line;
        for (const std::string& words : where)
            EXPECT_TRUE(contains_text(text, words)) << page << ": " << cp932_to_utf8(words);
    }
}

} // namespace
