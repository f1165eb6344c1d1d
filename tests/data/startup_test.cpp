/*
 * Runs the whole start-up against the shipped library, then against damaged, missing or stale
 * files. Loading compiles the text tables in the edit folder into caches in the data folder, and a
 * later start can use those instead of the text. farewell_of runs a step and returns the message
 * it quits with, or an empty string if it finishes. The allocation tests fill the tables by hand
 * to pin down the order and weights of the entries.
 */
#include "data/startup.h"

#include "core/encoding.h"
#include "core/process.h"
#include "core/random.h"
#include "data/allocation.h"
#include "data/data_files.h"
#include "data/map_file.h"
#include "data/pref_file.h"
#include "data/table_hashes.h"
#include "data/tables/tables.h"
#include "data/terrain_tags.h"
#include "model/fixed_features.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/quest.h"
#include "model/species.h"
#include "model/town.h"

namespace {

using Startup = DataFilesTest;

constexpr MapRect whole_floor = {0, 0, 240, 240};

TEST_F(Startup, LoadsTheShippedLibraryAndThenNeedsOnlyTheCaches) {
    ASSERT_EQ(farewell_of(init_game_data), "") << cp932_to_utf8(messages());
    EXPECT_EQ(cp932_to_utf8(messages()), "");
    EXPECT_TRUE(screen_shows("[Ver.0.2.0]"));
    EXPECT_TRUE(screen_shows("[初期化終了]"));
    EXPECT_EQ(std::filesystem::file_size(apex_dir + "/scores.raw"), 0U);
    const std::string hashes = format_table_hashes();

    // Only misc.txt is put back, so the second start must take the other tables from the caches
    // the first one wrote. Equal hashes show that nothing was lost on the way.
    const std::string sizes = read_file(edit_dir + "/misc.txt");
    std::filesystem::remove_all(edit_dir);
    std::filesystem::create_directory(edit_dir);
    write_file(edit_dir + "/misc.txt", sizes);
    EXPECT_EQ(farewell_of(init_game_data), "");
    EXPECT_EQ(format_table_hashes(), hashes);
}

TEST_F(Startup, EveryShippedTownAndQuestCanBeRead) {
    ASSERT_EQ(farewell_of(init_game_data), "");
    const auto mode = MapFileMode::quest_data | MapFileMode::quest_texts | MapFileMode::terrain_only;
    for (int status = 0; status <= index_of(QuestStatus::failure_reported); ++status) {
        // Conditions in the files can ask for a quest's status, so each status is given to all
        // quests in turn to reach the branches that depend on it.
        for (quest_record& quest : quest_list) quest.status = static_cast<QuestStatus>(status);
        for (int quest = 1; quest < quest_list.count(); ++quest) process_quest_file(quest, mode, whole_floor);
        // The loop counts in the global itself because the reader is not passed a town: the same
        // t_info.txt is read again for each one.
        for (current_town = 1; current_town < town_list.count(); ++current_town) {
            process_map_file("t_info.txt", MapFileMode::terrain_only, whole_floor);
        }
    }
    EXPECT_EQ(cp932_to_utf8(messages()), "");
}

/// The start of a file, with some bytes replaced by ones that mean something to a parser.
std::string damaged(std::string text) {
    // Separators, quotes, line ends, digits, brackets and escapes, and last 0x95, the first half
    // of a two-byte CP932 character.
    constexpr std::string_view dangerous = "::,,\"\n\n-99[]$%*/\\\x95";
    // Cut before the bytes are replaced, so that the places drawn below lie within what is left.
    // The cut may also fall in the middle of a line.
    text.resize(std::min<std::size_t>(text.size(), 6000));
    for (int i = 0; i < 12; ++i) text[random_below(text_width(text))] = random_choice(dangerous);
    return text;
}

TEST_F(Startup, DamagedFilesNeverCrash) {
    ASSERT_EQ(farewell_of(init_game_data), "");
    // In the damaged rounds quitting with a message is a fair outcome, so farewell_of catches it
    // and the result is ignored. The last read runs on the restored file without that guard, and
    // leaves good tables behind for the next file to be tested against.
    const auto damage_in_turn = [](const std::string& path, const std::function<void()>& read) {
        const std::string whole = read_file(path);
        for (int round = 0; round < 20; ++round) {
            write_file(path, damaged(whole));
            farewell_of(read);
        }
        write_file(path, whole);
        read();
    };

    damage_in_turn(pref_dir + "/pref.prf", [] { load_pref_file_by_name("pref.prf"); });
    current_town = 1;
    damage_in_turn(edit_dir + "/t_info.txt",
                   [] { process_map_file("t_info.txt", MapFileMode::terrain_only, whole_floor); });
    damage_in_turn(edit_dir + "/q_info.txt", [] {
        process_quest_file(1, MapFileMode::quest_data | MapFileMode::quest_texts | MapFileMode::terrain_only,
                           whole_floor);
    });
    const std::pair<const char*, void (*)()> tables[] = {{"f_info.txt", load_feature_table},
                                                         {"k_info.txt", load_object_kind_table},
                                                         {"a_info.txt", load_artifact_table},
                                                         {"e_info.txt", load_ego_table},
                                                         {"re_info.txt", load_monster_ego_table},
                                                         {"v_info.txt", load_vault_table},
                                                         {"d_info.txt", load_dungeon_table},
                                                         {"m_info.txt", load_class_magic_table},
                                                         {"s_info.txt", load_class_skill_table},
                                                         {"creature_flag_info.csv", load_trait_table},
                                                         {"race_info.csv", load_race_table},
                                                         {"species_info.csv", load_species_table},
                                                         {"store_pre_info.csv", load_store_preset_table}};
    for (const auto& [file, load] : tables) {
        damage_in_turn(edit_dir + '/' + file, [load = load] {
            // The caches are cleared before each load, as one from an earlier round could be used
            // in place of the damaged text.
            std::filesystem::remove_all(data_dir);
            std::filesystem::create_directory(data_dir);
            load();
        });
    }
}

TEST_F(Startup, AMissingTitleScreenIsFatal) {
    std::filesystem::remove(file_dir + "/news_j.txt");
    log_hook = [](std::string_view) {};
    EXPECT_EQ(farewell_of(init_game_data), "致命的なエラー。");
}

TEST_F(Startup, AllocationTablesAreOrderedByLevel) {
    species_info.reset(4);
    // Weights are 100 divided by the rarity, rounded down: 3 gives 33 and 1 gives 100. Species 3
    // has rarity 0 and is left as an empty entry, though its place in the table remains.
    std::tie(species_info[1].level, species_info[1].rarity) = std::pair(9, 3);
    std::tie(species_info[2].level, species_info[2].rarity) = std::pair(0, 1);
    std::tie(species_info[3].level, species_info[3].rarity) = std::pair(5, 0);
    k_info.reset(3);
    k_info[1].alloc_levels = {7, 0};
    k_info[1].alloc_chances = {1, 0};
    k_info[2].alloc_levels = {7, 0};
    k_info[2].alloc_chances = {3, 0};
    EXPECT_EQ(farewell_of(init_allocation_tables), "町のアイテムがない！");

    // Both kinds so far start at level 7, and having none at level 0 is fatal. This second pair
    // has level 0, and its chance of 101 gives 100 / 101 = 0: an entry of no weight, but enough to
    // pass the check.
    k_info[2].alloc_chances[1] = 101;
    init_allocation_tables();
    using Rows = std::vector<std::array<int, 3>>;
    const auto rows_of = [](const std::vector<alloc_entry>& table) {
        Rows rows;
        for (const alloc_entry& entry : table) rows.push_back({entry.index, entry.level, entry.weight_c});
        return rows;
    };
    EXPECT_EQ(rows_of(species_alloc_table), (Rows{{0, 0, 0}, {2, 0, 100}, {0, 0, 0}, {1, 9, 33}}));
    EXPECT_EQ(rows_of(kind_allocation_table), (Rows{{2, 0, 0}, {1, 7, 100}, {2, 7, 33}}));
}

TEST_F(Startup, SpeciesOfOneLevelStandInTheOrderTheSortOfTheirOwnPlacesGives) {
    // The sort does not keep equal levels in row order, and the floors of a seed depend on the order it leaves
    // them in. The empty first place takes no part in the sort, so no species can trade places with it.
    constexpr std::array<std::uint8_t, 7> levels = {3, 1, 3, 1, 3, 2, 1};
    species_info.reset(static_cast<int>(levels.size()) + 1);
    for (int row = 1; const std::uint8_t level : levels) {
        species_info[row].level = level;
        // The row moves on only in this second assignment, so level and rarity go to the same
        // species. A rarity of 0 would leave it out of the table.
        species_info[row++].rarity = 1;
    }
    k_info.reset(2);
    // The level stays 0, which provides the town item that init_allocation_tables insists on.
    k_info[1].alloc_chances = {1};
    init_allocation_tables();
    std::vector<int> rows;
    for (const alloc_entry& entry : species_alloc_table) rows.push_back(entry.index);
    // Level 1 belongs to rows 2, 4 and 7, which come out as 4, 7, 2; level 3 belongs to 1, 3 and
    // 5, which come out as 3, 5, 1.
    EXPECT_EQ(rows, (std::vector{0, 4, 7, 2, 6, 3, 5, 1}));
}

TEST_F(Startup, ADamagedCacheIsCompiledAfreshAndTheGameStarts) {
    ASSERT_EQ(farewell_of(init_game_data), "");
    const std::string path = data_dir + "/f_info_j.raw";
    const std::string written = read_file(path);
    // The floor's own tag, which the start-up looks up among the features, in the cache's last buffer.
    std::string damaged = written;
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    // They make sure the whole tag is matched, and not a longer one containing it.
    const std::size_t floor_tag = damaged.rfind(std::string("\0FLOOR\0", 7));
    ASSERT_NE(floor_tag, std::string::npos);
    // Skips the leading zero byte and turns F into f, so the cache keeps its size and only its
    // contents are wrong.
    damaged[floor_tag + 1] ^= 0x20;
    write_file(path, damaged);

    EXPECT_EQ(farewell_of(init_game_data), "");
    EXPECT_EQ(find_terrain_by_tag("FLOOR"), terrain_floor);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole caches.
    EXPECT_TRUE(read_file(path) == written) << "the cache was not written afresh";
}

} // namespace
