/*
 * Opens the pages of the knowledge menu, and calls the writers behind some of them, on game data
 * that each test prepares, then searches the text they produce. Pages shown by the pager are
 * captured from the screen through page_text, while quest lists are written to a file in the user
 * directory and read back. The tables of species, artifacts, quests and dungeons are shared
 * globals, so a test first clears or overwrites the records that its result depends on. The
 * expected strings include padding, which makes the column layout part of what is checked.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/directories.h"
#include "core/encoding.h"
#include "core/file.h"
#include "core/format.h"
#include "core/partition_sort.h"
#include "core/path.h"
#include "core/text.h"
#include "debug/object_debug.h"
#include "model/artifact.h"
#include "model/class_skills.h"
#include "model/dungeon.h"
#include "model/dungeon_id.h"
#include "model/game_time.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/quest_id.h"
#include "model/race_info.h"
#include "model/species.h"
#include "model/sval.h"
#include "monster/uniques.h"
#include "object/make/kind_choice.h"
#include "object/make/make_object.h"
#include "support/game_test.h"
#include "town/quest_dump.h"
#include "ui/knowledge/browsers.h"
#include "ui/knowledge/character_pages.h"
#include "ui/knowledge/knowledge_menu.h"
#include "ui/knowledge/list_pages.h"
#include "ui/knowledge/species_groups.h"

namespace {

class Knowledge : public GameTest {
protected:
    /// Runs a page and gives the screen that the pager showed.
    template <typename Page>
    std::string page_text(Page page) {
        std::string shown;
        // The capture is queued ahead of the escape, so it sees the page while the pager waits and
        // before it closes. Both must be in the queue before page() runs. If the pager never asks
        // for a key, the result is an empty string.
        screen.add_action([this, &shown] { shown = screen.screen_text(); });
        type("\033");
        page();
        return shown;
    }

    static std::string section(void (*write)(File&)) {
        const std::string path = build_file_path(user_dir, "section.txt");
        {
            // The inner block ends the life of this File before the path is opened for reading, so
            // no text is still waiting to be written.
            File file = open_file_by_name(path, "w");
            write(file);
        }
        return open_file_by_name(path, "r").read_rest();
    }

    static void clear_quests() {
        for (quest_record& quest : quest_list) quest = quest_record{};
    }

    // Gives the position in species_groups(), which is the number that collect_species_in_group
    // takes, or -1 if no group has that name.
    static int group_named(std::string_view name) {
        const auto groups = species_groups();
        for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
            if (groups[i].name == name) return i;
        }
        return -1;
    }
};

TEST_F(Knowledge, EveryEntryOpensFromEitherPageAndComesBack) {
    struct Case {
        const char* key;
        const char* shows;
    };
    // The loop never turns the page, so entries listed on the second page, such as i, are opened
    // by their key from the first one.
    const Case cases[] = {
        {"1", "既知の伝説のアイテム"},
        {"2", "知識 - アイテム"},
        {"3", "まだ生きているユニーク・モンスター"},
        {"4", "知識 - モンスター"},
        {"5", "倒した敵の数"},
        {"6", "賞金首の一覧"},
        {"7", "現在のペット"},
        {"8", "我が家のアイテム"},
        {"9", "*鑑定*済み武器/防具の耐性リスト"},
        {"0", "表示 - 地形"},
        {"a", "自分に関する情報"},
        {"b", "突然変異"},
        {"c", "武器の経験値"},
        {"d", "魔法の経験値"},
        {"e", "技能の経験値"},
        {"f", "プレイヤーの業"},
        {"g", "今までに入ったダンジョン"},
        {"h", "クエスト達成状況"},
        {"i", "自動拾い/破壊 設定リスト"},
    };
    expect_on_screen_then("1/2 ページ");
    for (const Case& entry : cases) {
        type(entry.key);
        expect_on_screen_then(entry.shows);
        type("\033");
    }
    // A space on the last page wraps round to the first, so the second space must show entry 1
    // again.
    type(" ");
    expect_on_screen_then("(i) 現在の自動拾い/破壊設定");
    type(" ");
    expect_on_screen_then("(1) 既知の伝説のアイテム");
    type("\033");
    // The counter is compared across the whole visit, since looking things up must not cost game
    // time.
    const auto turn = turn_counter;
    knowledge_command();
    EXPECT_EQ(turn_counter, turn);
}

TEST_F(Knowledge, OnlyTheShallowestRandomQuestIsListedOnceItsDungeonIsReached) {
    clear_quests();
    const int target = find_species([](const Species&) { return true; });
    constexpr int near = quest_id::first_random;
    constexpr int deep = quest_id::first_random + 1;
    for (const int number : {near, deep}) {
        quest_record& quest = quest_list[number];
        quest.status = QuestStatus::taken;
        quest.type = QuestType::random;
        // The names and levels are those of the quest file, which the list reads again.
        quest.level = static_cast<std::int16_t>(number == near ? 4 : 8);
        quest.species = static_cast<std::int16_t>(target);
        quest.kill_target = 1;
    }
    deepest_level.assign(d_info.count(), 0);
    deepest_level[dungeon_id::labyrinth] = 40;
    // The labyrinth is deeper than both quests but does not count: depth has to be reached in the
    // dungeon of the random quests. The heading then stands alone, without the line that says
    // there are none.
    EXPECT_EQ(section(dump_current_quests), "《遂行中のクエスト》\n\n");
    // Level 12 is past both quests, at 4 and 8, yet the one at level 4 is the only one that may be
    // named.
    deepest_level[dungeon_id::random_quests] = 12;
    const std::string text = section(dump_current_quests);
    EXPECT_NE(text.find("  第一の試練 (4 階) - "), std::string::npos);
    EXPECT_EQ(text.find("第二の試練"), std::string::npos);
    quest_list[near].flags.set(QuestFlag::silent);
    quest_list[deep].flags.set(QuestFlag::silent);
    // Unlike the quests not yet reached above, silent ones leave the list counted as empty, so the
    // line なし is printed.
    EXPECT_EQ(section(dump_current_quests), "《遂行中のクエスト》\n\n  なし\n");
}

// A quest's name is not kept in the savefile, so a loaded game has to find it in the quest file again.
TEST_F(Knowledge, ARandomQuestUnderWayIsListedByTheNameInTheQuestFile) {
    clear_quests();
    quest_record& quest = quest_list[quest_id::first_random];
    quest.status = QuestStatus::taken;
    quest.type = QuestType::random;
    quest.level = 4;
    quest.species = static_cast<std::int16_t>(find_species([](const Species&) { return true; }));
    quest.kill_target = 1;
    deepest_level.assign(d_info.count(), 0);
    // The depth equals the level of the quest, which is just enough for it to be listed.
    deepest_level[dungeon_id::random_quests] = 4;
    const std::string text = section(dump_current_quests);
    EXPECT_NE(text.find("\n  第一の試練 (4 階) - "), std::string::npos) << text;
}

TEST_F(Knowledge, EndedQuestsAreListedByTheLevelTheyEndedAt) {
    clear_quests();
    const int target = find_species([](const Species&) { return true; });
    struct Row {
        int number;
        int level;
        int completion;
    };
    // The rows are given out of order, so an unsorted list would fail. Completion level comes
    // first and quest level second: 42 (level 30, ended at 0) leads, then 41 (10, 5), then 40 (20,
    // 5). A completion level of 0 is shown as a win without a fight.
    for (const Row row : {Row{40, 20, 5}, Row{41, 10, 5}, Row{42, 30, 0}}) {
        quest_record& quest = quest_list[row.number];
        quest.status = QuestStatus::finished;
        quest.type = QuestType::random;
        quest.level = static_cast<std::int16_t>(row.level);
        quest.completion_level = static_cast<std::uint8_t>(row.completion);
        quest.species = static_cast<std::int16_t>(target);
    }
    std::vector<int> quests(quest_list.count());
    // The hook sorts quest numbers, not records, so the list starts as every index in turn and
    // quest_list itself stays as it is.
    for (int i = 0; i < quest_list.count(); ++i) quests[i] = i;
    sort_with_hooks(quests, quest_compare_hook);
    const std::string path = build_file_path(user_dir, "ended.txt");
    {
        File file = open_file_by_name(path, "w");
        dump_completed_quests(file, quests);
        dump_failed_quests(file, quests);
    }
    const std::string text = open_file_by_name(path, "r").read_rest();
    const auto walkover = text.find("( 30階)            -   不戦勝");
    const auto shallow = text.find("( 10階)            - レベル 5");
    const auto deep = text.find("( 20階)            - レベル 5");
    ASSERT_NE(walkover, std::string::npos);
    EXPECT_LT(walkover, shallow);
    EXPECT_LT(shallow, deep);
    // All the quests set up here are finished, so the failed section has to say that it is empty.
    EXPECT_NE(text.find("《失敗したクエスト》\n\n  なし\n"), std::string::npos);
}

TEST_F(Knowledge, LivingUniquesAreCountedInBandsOfTenLevels) {
    // With all sightings cleared, the two uniques chosen below are the ones that the page can
    // count, which makes the total of 2 exact.
    for (Species& species : species_info) species.lore.sightings = 0;
    std::vector<int> uniques;
    for (int number = 1; number < species_info.count() && uniques.size() < 2; ++number) {
        if (species_info[number].is_unique() && species_info[number].rarity > 0) uniques.push_back(number);
    }
    ASSERT_EQ(uniques.size(), 2U);
    for (const int number : uniques) {
        species_info[number].lore.sightings = 1;
        species_info[number].max_alive = 1;
        species_info[number].rarity = 1;
    }
    // Level 0 belongs to the surface line, and level 35 to the band 31-40. The empty band 1-10 is
    // still printed because a deeper one is in use, but nothing follows the deepest band with a
    // unique in it.
    species_info[uniques[0]].level = 0;
    species_info[uniques[1]].level = 35;
    const std::string text = page_text(living_uniques_page);
    EXPECT_NE(text.find("     地上  生存:   1体"), std::string::npos);
    EXPECT_NE(text.find("  1- 10階  生存:   0体"), std::string::npos);
    EXPECT_NE(text.find(" 31- 40階  生存:   1体"), std::string::npos);
    EXPECT_EQ(text.find(" 41- 50階"), std::string::npos);
    EXPECT_NE(text.find("     合計  生存:   2体"), std::string::npos);
}

TEST_F(Knowledge, PeopleAreCountedAsPeopleAmongTheKills) {
    const int person = find_species([](const Species& s) { return s.symbol == 'p'; });
    // Symbols p and t are both kept out, so that this species is sure to be counted with 体 and not
    // with 人.
    const int beast = find_species([](const Species& s) { return s.symbol != 'p' && s.symbol != 't'; });
    species_info[person].lore.kills = 3;
    species_info[beast].lore.kills = 2;
    const std::string text = page_text(kill_count_page);
    EXPECT_NE(text.find(format_text("       3 人の %s", species_info[person].name)), std::string::npos);
    EXPECT_NE(text.find(format_text("       2 体の %s", species_info[beast].name)), std::string::npos);
    // The total joins both kinds of counter: 3 people and 2 beasts make 5.
    EXPECT_NE(text.find("あなたは5体の敵を倒している。"), std::string::npos);
}

TEST_F(Knowledge, AnArtifactCarriedUnrecognisedByALivingUniqueIsNotListed) {
    // Looks for an artifact whose base item exists, since lookup_object_kind gives 0 when no kind
    // matches and an object could not be made from it.
    int number = 1;
    while (number < a_info.count() && lookup_object_kind(a_info[number].tval, a_info[number].sval) == 0) ++number;
    ASSERT_LT(number, a_info.count());
    // Clearing all the flags first leaves one artifact that the page could list, so any entry
    // found is this one.
    for (Artifact& artifact : a_info) artifact.made = false;
    a_info[number].made = true;
    creature_record* carrier = nullptr;
    // A max_alive other than 0 marks a unique that is still alive; the last such record is taken.
    for (creature_record& unique : unique_creature_records) {
        if (species_info[unique.species].max_alive != 0) carrier = &unique;
    }
    ASSERT_NE(carrier, nullptr);
    // A reference into the carrier's inventory, so the changes below, ident included, reach the
    // object that the page looks at.
    object_record& object = carrier->inventory[0];
    object = make_plain_object(a_info[number].tval, a_info[number].sval);
    object.name1 = static_cast<std::uint8_t>(number);
    k_info[object.kind].aware = false;
    // A run of five spaces stands for a listed entry. It must be absent while the object is
    // unidentified and appear once known is set, with nothing else changed in between.
    EXPECT_EQ(page_text(known_artifacts_page).find("     "), std::string::npos);
    object.ident.set(Ident::known);
    EXPECT_NE(page_text(known_artifacts_page).find("     "), std::string::npos);
}

TEST_F(Knowledge, EachClassGroupListsItsOwnClass) {
    const int warrior = find_species([](const Species&) { return true; });
    species_info[warrior].class_idx = Class::warrior;
    // The predicate gets the row and not its number, so the address is compared to make sure of a
    // second species. With the same one twice, the class set last would replace the first.
    const int sniper = find_species([warrior](const Species& s) { return &s != &species_info[warrior]; });
    species_info[sniper].class_idx = Class::sniper;
    constexpr auto everything = static_cast<std::uint8_t>(CollectFlag::everything);
    const auto warriors = collect_species_in_group(group_named("戦士"), everything);
    const auto snipers = collect_species_in_group(group_named("スナイパー"), everything);
    EXPECT_NE(std::find(warriors.begin(), warriors.end(), warrior), warriors.end());
    EXPECT_NE(std::find(snipers.begin(), snipers.end(), sniper), snipers.end());
    EXPECT_EQ(std::find(snipers.begin(), snipers.end(), warrior), snipers.end());
}

TEST_F(Knowledge, ProficiencyGradesFollowTheirOwnSteps) {
    // Each skill is graded on its own scale: 1999 in riding is still 入門者, and 7999 with two
    // weapons is expected as エキスパート.
    player.skill_proficiency[Proficiency::riding] = 1999;
    player.skill_proficiency[Proficiency::two_weapons] = 7999;
    const std::string text = page_text(skill_proficiency_page);
    EXPECT_NE(text.find("乗馬                  [入門者]"), std::string::npos);
    EXPECT_NE(text.find("[エキスパート]"), std::string::npos);
}

TEST_F(Knowledge, AMasteredWeaponIsMarkedAndSwordTechniquesHaveNoGrades) {
    const int dagger = lookup_object_kind(Tval::sword, 1);
    ASSERT_NE(dagger, 0);
    // The rows of weapon_max start at the launcher, so the tval is turned into an offset from it.
    // Reaching this limit exactly is what earns the ! after the name.
    const int limit =
        s_info[class_row(player.class_index)].weapon_max[index_of(Tval::sword) - index_of(Tval::launcher)][1];
    player.proficiency_with(Tval::sword, 1) = static_cast<std::int16_t>(limit);
    EXPECT_NE(page_text(weapon_proficiency_page).find(format_text("%-25s !", strip_kind_name(dagger))),
              std::string::npos);
    // The books of this realm are still listed, but with [--] where other realms would show a
    // grade.
    player.first_realm = Realm::hissatsu;
    player.second_realm = Realm::none;
    const std::string text = page_text(spell_proficiency_page);
    EXPECT_NE(text.find("の魔法書"), std::string::npos);
    EXPECT_NE(text.find("[--]"), std::string::npos);
}

TEST_F(Knowledge, AnUnknownPieceOfEquipmentShowsNoResistances) {
    empty_inventory();
    // The rings really do give resistances, but they are merely known, not fully identified, so
    // the page must print the unknown pattern in place of the facts.
    for (int slot = 0; slot < 10; ++slot) {
        player.inventory[slot] = make_plain_object(Tval::ring, sval::ring::resistance);
        player.inventory[slot].ident.set(Ident::known);
    }
    const std::string text = page_text(equipment_resistance_page);
    EXPECT_NE(text.find("-------不明--------------- -------不明---------"), std::string::npos);
    int headers = 0;
    // The search resumes one byte after each hit, so it moves on and ends at npos. Two or more
    // hits show that the heading is repeated further down the list.
    for (auto at = text.find("酸電火冷"); at != std::string::npos; at = text.find("酸電火冷", at + 1)) ++headers;
    EXPECT_GE(headers, 2);
}

TEST_F(Knowledge, ADungeonIsMarkedOnceItsGuardianIsDeadOrItsBottomReached) {
    ASSERT_GE(d_info.count(), 3);
    deepest_level.assign(d_info.count(), 0);
    Dungeon& guarded = d_info[1];
    Dungeon& open = d_info[2];
    guarded.max_depth = open.max_depth = 20;
    int guardian = 1;
    while (guardian < species_info.count() && !species_info[guardian].is_unique()) ++guardian;
    ASSERT_LT(guardian, species_info.count());
    guarded.final_guardian = guardian;
    open.final_guardian = 0;
    // Neither dungeon may be marked yet. The guarded one has been explored to its bottom at 20,
    // but its guardian lives; the open one has no guardian and was left at 19 of 20.
    deepest_level[1] = 20;
    deepest_level[2] = 19;
    species_info[guardian].max_alive = 1;
    const auto line = [](const Dungeon& dungeon, char mark, int level) {
        return format_text("%c%-12s :  %3d 階", mark, dungeon.name, level);
    };
    std::string text = page_text(dungeons_page);
    EXPECT_NE(text.find(line(guarded, ' ', 20)), std::string::npos);
    EXPECT_NE(text.find(line(open, ' ', 19)), std::string::npos);

    // Now the guardian is dead and the open dungeon's bottom is reached, so each gets its mark for
    // its own reason.
    species_info[guardian].max_alive = 0;
    deepest_level[2] = 20;
    text = page_text(dungeons_page);
    EXPECT_NE(text.find(line(guarded, '!', 20)), std::string::npos);
    EXPECT_NE(text.find(line(open, '!', 20)), std::string::npos);
}

TEST_F(Knowledge, TheSelfKnowledgePageDescribesEachOfTheCharactersRaces) {
    struct Case {
        Race first;
        Race second;
        std::vector<Race> described;
    };
    // The last case has the same race twice and must give one section, not two.
    const Case cases[] = {
        {Race::human, Race::giant, {Race::human, Race::giant}},
        {Race::human, Race::elf, {Race::human, Race::elf}},
        {Race::dwarf, Race::dwarf, {Race::dwarf}},
    };
    for (const Case& entry : cases) {
        player.race1 = entry.first;
        player.race2 = entry.second;
        const std::string text = page_text(self_knowledge_page);
        // Counts the headings of all races in the table, so a section for a race that the
        // character does not have fails as surely as a missing one.
        const auto sections = std::count_if(race_info.begin(), race_info.end(), [&](const RaceInfo& race) {
            return text.find(format_text("種族: %s\n", race.name)) != std::string::npos;
        });
        EXPECT_EQ(sections, static_cast<long>(entry.described.size())) << cp932_to_utf8(text);
        for (const Race race : entry.described) {
            EXPECT_NE(text.find(format_text("種族: %s\n", race_info[race].name)), std::string::npos);
            // The page wraps the description, so the whole text would not be found in one piece;
            // its first line at width 78 is compared instead.
            const std::string opening = split_text_into_lines(78, race_info[race].text).front();
            EXPECT_NE(text.find(opening), std::string::npos) << race_info[race].name;
        }
    }
}

} // namespace
