/*
 * Loads small hand-written edit files and checks the tables, the error reports and the binary
 * caches that come of them. Nearly every test goes through compile(), which drops the old cache,
 * writes the text and calls the loader. The loaded tables are global and later files refer to
 * earlier ones by tag, so the fixture first loads a few traits and terrain features. The last
 * tests take the checksum and the CSV splitter on their own.
 */
#include <algorithm>
#include <filesystem>

#include "data/data_files.h"
#include "data/edit/cache_sum.h"
#include "data/edit/csv_table.h"
#include "data/table_hashes.h"
#include "data/tables/tables.h"
#include "model/artifact.h"
#include "model/class_magic.h"
#include "model/class_skills.h"
#include "model/dungeon.h"
#include "model/ego.h"
#include "model/object_kind.h"
#include "model/race_info.h"
#include "model/species.h"
#include "model/table_sizes.h"
#include "model/trait_info.h"
#include "model/vault.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

class EditFiles : public DataFilesTest {
protected:
    void SetUp() override {
        DataFilesTest::SetUp();
        // Every table that takes its size from here holds rows 0 to 7, so a row numbered 8 is
        // already refused.
        table_sizes = {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
        // ABC is given twice on purpose. Later lookups by tag must find row 3, the first one, and
        // leave row 6 alone.
        compile("creature_flag_info.csv", "ID,ID2\n3,ABC\n5,DEF\n6,ABC\n", load_trait_table);
        compile("f_info.txt", "N:0:NONE\nN:1:FLOOR\n", load_feature_table);
    }

    static std::string cache_of(const std::string& file) {
        return data_dir + "/" + fs::path(file).stem().string() + "_j.raw";
    }

    static void compile(const std::string& file, std::string_view text, void (*load)()) {
        // A cache as old as its edit file still counts as current, and two writes in quick
        // succession can share a time. Without the removal the loader might take the old cache
        // instead of the new text.
        fs::remove(cache_of(file));
        write_file(edit_dir + "/" + file, text);
        load();
    }
};

// WALL is used before it is defined and is defined twice, and the first definition, row 2, wins.
// The flags may be parted by bars or blanks, and POWER_3 ends up in the power field instead of the
// flag set.
TEST_F(EditFiles, FeaturesResolveTagsInBothDirections) {
    compile("f_info.txt",
            "N:0:NONE\nN:1:SECRET\nJ:隠し扉\nM:WALL\nG:+:u:a:-:b:R\nF:DOOR | POWER_3 SUBTYPE_2|ACID_SWAMP\n"
            "K:DESTROYED:NONE\nK:OPEN:NOWHERE\nN:2:WALL\nN:3:WALL\n",
            load_feature_table);

    const Feature& door = f_info[1];
    EXPECT_EQ(door.name, "隠し扉");
    EXPECT_EQ(door.mimic, 2);
    EXPECT_EQ(door.destroyed, 0);
    EXPECT_EQ(door.flags, TerrainFlags({Terrain::door, Terrain::acid_swamp}));
    EXPECT_EQ(door.power, 3);
    EXPECT_THAT(door.symbol, ElementsAre('+', 'a', 'b'));
    // The second colour is given as a minus sign and comes out as umber, the same as the first.
    EXPECT_THAT(door.colour, ElementsAre(Colour::umber, Colour::umber, Colour::light_red));
    EXPECT_EQ(door.states[0].action, Terrain::open);
    // An unknown tag is reported but does not stop the load; the transition then leads back to the
    // feature itself, row 1.
    EXPECT_EQ(door.states[0].result, 1);
    EXPECT_THAT(messages(), HasSubstr("未定義のタグ 'NOWHERE'。"));
    // A feature that names no destroyed state points to itself.
    EXPECT_EQ(f_info[2].destroyed, 2);
}

TEST_F(EditFiles, ObjectsKeepTheirNumbersAndJoinTheirDescriptions) {
    compile(
        "k_info.txt",
        "N:1:光:青い\nD:a\nD:$English\nD:b\nD:表\nD:c\nI:75:3:-2\nP:1:2d3:4:5:-6\nA:40/0:5/3\nF:NO_LIMIT_LITE | CURSED\n",
        load_object_kind_table);
    const ObjectKind& kind = k_info[1];
    // The line starting with a dollar sign is left out. A blank joins a and b, but none is put on
    // either side of the wide character, so the result is "a b表c".
    EXPECT_EQ(std::tie(kind.name, kind.flavour_name, kind.text), std::tuple("光", "青い", "a b表c"));
    EXPECT_EQ(std::tie(kind.pval, kind.ac, kind.dice_num, kind.dice_sides, kind.to_a), std::tuple(-2, 1, 2, 3, -6));
    EXPECT_THAT(kind.alloc_levels, ElementsAre(40, 5, 0, 0));
    // The file gives a chance of 0 for level 40, which is stored as 1. The pairs not given stay at
    // zero.
    EXPECT_THAT(kind.alloc_chances, ElementsAre(1, 3, 0, 0));
    EXPECT_TRUE(kind.flags.has(ObjectFlag::no_limit_lite));
    // Both flags stand on one line but go to different fields: this one to the generation flags,
    // the other to the object flags.
    EXPECT_EQ(kind.gen_flags, GenerationFlag::cursed);

    compile("a_info.txt", "N:2:x\nN:2:y\nP:10:1:2d3:4:5:6\nX:1:2:3:4:500\n", load_artifact_table);
    // Row 2 is opened twice and its names are joined to "xy", while an ego that comes again takes
    // the new name.
    EXPECT_EQ(std::tie(a_info[2].name, a_info[2].size, a_info[2].to_a, a_info[2].extra5), std::tuple("xy", 10, 6, 500));
    // No flag line was given, so the loader itself adds this protection to an artifact.
    EXPECT_TRUE(a_info[2].flags.has(ObjectFlag::ignore_cold));
}

TEST_F(EditFiles, AnEgoThatComesAgainLeavesTheOthersAlone) {
    compile("e_info.txt", "N:5:five\nX:BOW:7\nN:3:three\nX:25:1\nC:-1:2:3:4\nN:5:again\n", load_ego_table);
    // Row 5 comes again after row 3. It takes the new name but keeps the bow slot from its first
    // appearance, and row 3 stays as it was. The slot may be a word or a number, as the 25 for a
    // shield shows.
    EXPECT_EQ(std::tie(e_info[5].name, e_info[5].slot), std::tuple("again", EgoSlot::bow));
    EXPECT_EQ(std::tie(e_info[3].name, e_info[3].slot, e_info[3].max_to_h), std::tuple("three", EgoSlot::shield, -1));
}

TEST_F(EditFiles, TraitNamesAreCutAndARowGivenAgainStartsAnew) {
    compile("creature_flag_info.csv",
            "ID,ID2,NAME,DESCRIPTION\n3,X,x,a\n5," + std::string(60, 'A') + "," + repeated("表", 30) + ",b\n3,X,x,c\n" +
                "6,Y,y," + std::string(30000, 'd') + "\n",
            load_trait_table);
    // The long description is kept whole; the limit applies to the two names. They are cut at 49,
    // with a wide character counting as two, so 24 of them make 48 and no half character is left
    // over.
    EXPECT_EQ(creature_flag_info[6].text.size(), 30000U);
    EXPECT_EQ(std::tie(creature_flag_info[5].symbol_name, creature_flag_info[5].name, creature_flag_info[5].text),
              std::tuple(std::string(49, 'A'), repeated("表", 24), "b"));
    // The second row 3 replaces the first, so its text is "c" and not "ac".
    EXPECT_EQ(creature_flag_info[3].text, "c");

    // A header of the number alone leaves the rows nothing to fill, which is no fault.
    EXPECT_EQ(farewell_of([] { compile("store_pre_info.csv", "ID\n2\n", load_store_preset_table); }), "");
}

// The header decides which column is which. Blank and comment lines are skipped, and a quoted
// field may run over a line break or hold a comma, as the flags and the name do.
TEST_F(EditFiles, SpeciesColumnsComeInAnyOrderAndSpanLines) {
    compile("species_info.csv",
            "ID,FLAG,CLASS,RACE1,RACE2,SEX,CHARA,BATTLE,ARTIFACT,UNDERLING,F_WM,STR,NAME\n\n# comment\n"
            "2,\"ABC[50%]:10\n1_IN_4|DEF:2:9\",NONE,NONE,ELF,0x3,VARIABLE,\"HIT:HURT:2d6\nGAZE:TERRIFY\","
            "\"ART:5:20%\nEGO:9:23:4:50%\",3:1d4,7,120,\"a,b\"",
            load_species_table);

    const Species& row = species_info[2];
    EXPECT_EQ(row.name, "a,b");
    EXPECT_EQ(std::tie(row.index, row.stat_maxima[0], row.sizes.female.weight_mod), std::tuple(2, 120, 7));
    EXPECT_EQ(std::tie(row.class_idx, row.race1, row.race2), std::tuple(Class::classless, Race::none, Race::elf));
    EXPECT_EQ(index_of(row.sex), 3);
    EXPECT_EQ(row.personality, Personality::variable);
    const trait_level_table& traits = row.trait_levels;
    // "ABC[50%]:10" gives level 10 and chance 50. With no upper level in the text, 61 is filled
    // in. Row 6 has the same tag and stays at 0.
    EXPECT_EQ(std::tie(traits.gain[3], traits.lose[3], traits.chance[3]), std::tuple(10, 61, 50));
    EXPECT_EQ(std::tie(traits.gain[5], traits.lose[5], traits.gain[6]), std::tuple(2, 9, 0));
    EXPECT_THAT(row.blows, ElementsAre(Blow{BlowMethod::hit, BlowEffect::hurt, 2, 6},
                                       Blow{BlowMethod::gaze, BlowEffect::terrify}, Blow{}, Blow{}));
    EXPECT_EQ(std::tie(row.drop_a[0], row.drop_chance[0]), std::tuple(5, 20));
    // In "EGO:9:23:4:50%" the ego number comes first and the other two numbers follow, so 9 goes
    // to drop_ego and 23 and 4 to drop_b and drop_c.
    EXPECT_EQ(std::tie(row.drop_kind[1], row.drop_ego[1], row.drop_b[1], row.drop_c[1]),
              std::tuple(DropKind::great, 9, 23, 4));
    EXPECT_EQ(std::tie(row.escort_species[0], row.escort_dice_sides[0]), std::tuple(3, 4));
}

TEST_F(EditFiles, RacesDungeonsAndClassesSurviveTheCache) {
    compile("race_info.csv", "ID,P_INFRA,H_INFRA,SEX,H_FLAGS\n87,3,5,0xC,DEF\n", load_race_table);
    // The file gives 3 under P_INFRA and 5 under H_INFRA, and the loaded field holds the 5. The
    // sex mask is written in hexadecimal, so 0xC reads as 12.
    EXPECT_EQ(std::tie(race_info[87].infra, race_info[87].sex_mask, race_info[87].mixed_traits.gain[5]),
              std::tuple(5, 12, 1));

    compile("d_info.txt",
            "N:1:洞\nL:FLOOR:90:NONE:10:NONE:0:77\nW:1:20:0:0:14:160:75:20:1F:0x20\nF:BIG|FINAL_GUARDIAN_6\n"
            "X:0:1:2:3\nX:4:5:6:7\n",
            load_dungeon_table);
    const Dungeon& dungeon = d_info[1];
    // The odd seventh number of the L line, after three pairs of feature and chance, goes to
    // l_value.
    EXPECT_EQ(std::tie(dungeon.floor_features[0].feature, dungeon.l_value, dungeon.w_value_3), std::tuple(1, 77, 75));
    // Pit and nest masks are read as hexadecimal with or without the 0x. The guardian's number is
    // taken out of the flag FINAL_GUARDIAN_6, so only the big flag is left in the set.
    EXPECT_EQ(std::tie(dungeon.pit_types, dungeon.nest_types, dungeon.final_guardian), std::tuple(0x1F, 0x20, 6));
    EXPECT_EQ(dungeon.flags, DungeonFlag::big);
    // This is the third number of the later X line, not the 2 of the first.
    EXPECT_EQ(dungeon.layouts[0].layout, 6);

    compile("s_info.txt", "N:30\nW:4:63:2:4\n", load_class_skill_table);
    // The file gives the grades 2 and 4, and the table holds the experience they stand for, 6000
    // and 8000.
    EXPECT_EQ(std::tie(s_info[30].weapon_start[4][63], s_info[30].weapon_max[4][63]), std::tuple(6000, 8000));

    compile("m_info.txt", "N:2\nI:LIFE:WIS:0x6:0:1:350\nR:9:1\nT:1:2:3:4\nT:5:6:7:8\n", load_class_magic_table);
    EXPECT_EQ(std::tie(m_info[2].book_kind, m_info[2].spell_stat), std::tuple(Tval::life_book, Stat::wisdom));
    // The R line selects realm 9 and each T line after it fills the next spell, counted from 0.
    // Spell 1 is therefore the second T line, and its third number is 7.
    EXPECT_EQ(m_info[2].spells[9][1].fail, 7);
}

TEST_F(EditFiles, AFaultyLineEndsTheProgramAndIsNamed) {
    struct Case {
        const char* file;
        void (*load)();
        std::string text;
        int line;
        const char* error;
        const char* progress = nullptr;
    };
    const Case cases[] = {
        {"f_info.txt", load_feature_table, "# c\n\nN1\n", 3, "文法エラー"},
        {"f_info.txt", load_feature_table, "J:x\n", 1, "記録ヘッダがない"},
        {"f_info.txt", load_feature_table, "N:1\nN:1\n", 2, "不連続レコード"},
        {"f_info.txt", load_feature_table, "N:8\n", 1, "古いファイル"},
        {"f_info.txt", load_feature_table, "N:1\nG:.:w:DIM\n", 2, "文法エラー"},
        {"f_info.txt", load_feature_table, "N:1\nF:SHINY\n", 2, "おかしなフラグ存在"},
        {"f_info.txt", load_feature_table, "N:1\n" + repeated("K:OPEN:X\n", 9), 10, "文法エラー"},
        {"k_info.txt", load_object_kind_table, "N:1:a\nA:1:2:3:4:5\n", 2, "文法エラー"},
        {"k_info.txt", load_object_kind_table, "N:1:a\nA:128\n", 2, "座標範囲外"},
        {"a_info.txt", load_artifact_table, "N:-1:a\n", 1, "古いファイル"},
        {"a_info.txt", load_artifact_table, repeated("N:1:" + std::string(1000, 'a') + "\n", 82), 82, "メモリ不足"},
        {"e_info.txt", load_ego_table, "N:1:a\nX:NOSE:1\n", 2, "文法エラー"},
        {"re_info.txt", load_monster_ego_table, "N:1:a\nD:b\n", 2, "未定義命令"},
        {"v_info.txt", load_vault_table, "N:1:\n", 1, "文法エラー"},
        {"s_info.txt", load_class_skill_table, "N:0\nW:0:64:0:0\n", 2, "座標範囲外"},
        {"s_info.txt", load_class_skill_table, "N:0\nS:0:0:8001\n", 2, "座標範囲外"},
        {"m_info.txt", load_class_magic_table, "N:0\nT:1:1:1:1\n", 2, "文法エラー"},
        {"m_info.txt", load_class_magic_table, "N:0\nR:0:1\n" + repeated("T:1:1:1:1\n", 33), 35, "座標範囲外"},
        {"d_info.txt", load_dungeon_table, "N:0:a\nL:MUD:1:MUD:1:MUD:1:1\n", 2, "未定義地形タグ"},
        {"race_info.csv", load_race_table, "ID,WINGS\n", 1, "カラムエラー"},
        {"race_info.csv", load_race_table, "ID,CM\n88,0\n", 2, "古いファイル"},
        {"species_info.csv", load_species_table, "1,a\n", 1, "文法エラー"},
        {"species_info.csv", load_species_table, "9,a\n", 1, "文法エラー", "[Initialize Monster:9]"},
        {"species_info.csv", load_species_table, "ID,LEV,RARE\n1,2\n", 2, "文法エラー"},
        {"species_info.csv", load_species_table, "ID,FLAG\n1,GHI\n", 2, "文法エラー"},
        {"store_pre_info.csv", load_store_preset_table, "ID,FLAGS\n1,BAKERY\n", 2, "おかしなフラグ存在"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text.substr(0, 60));
        // The farewell names only the file. The line number and the reason are in the message log,
        // which has to be read after the load and is emptied by reading, so that each case sees
        // its own messages.
        EXPECT_EQ(farewell_of([&] { compile(each.file, each.text, each.load); }),
                  format_text("'%s'ファイルにエラー", each.file));
        const std::string shown = messages();
        EXPECT_THAT(shown, HasSubstr(format_text("'%s'ファイルの %d 行目にエラー。", each.file, each.line)));
        EXPECT_THAT(shown, HasSubstr(each.error));
        // Only one case sets this text. It shows that the progress note is drawn before the row is
        // refused.
        if (each.progress != nullptr) {
            EXPECT_TRUE(screen_shows(each.progress));
        }
    }
}

TEST_F(EditFiles, TheCacheHoldsHeaderRecordsAndBuffers) {
    using namespace std::string_literals;
    // With a single row in the table the whole cache is short enough to be compared byte by byte.
    table_sizes.vaults = 1;
    compile("v_info.txt", "V:1\nN:0:a\nD:##\nD:..\n", load_vault_table);
    EXPECT_EQ(v_info[0].text, "##..");
    // The four bytes after the sizes hold the body's sum, by which damage to the records and buffers shows.
    std::string cache = read_file(cache_of("v_info.txt"));
    constexpr std::size_t sum_at = 28;
    ASSERT_GT(cache.size(), sum_at);
    cache.erase(sum_at, sizeof(std::uint32_t));
    // The s suffix keeps the zero bytes, at the first of which an ordinary literal would end. In
    // the closing buffers the name and the text each follow a leading zero byte and end with
    // another.
    EXPECT_EQ(cache, "\0\2\0\0\1\0\14\0\64\0\0\0\14\0\0\0\3\0\0\0\6\0\0\0\0\0\0\0"s + std::string(20, '\0') +
                         "\1\0\0\0\1\0\0\0\0\0\0\0\0a\0\0##..\0"s);

    compile("f_info.txt", "V:2\nN:0\nW:1\n", load_feature_table);
    // Pins only the first two characters, so a change in how the hash is made from the file shows
    // up here.
    EXPECT_EQ(format_table_hashes().substr(0, 2), "c7");
}

TEST_F(EditFiles, OnlyACurrentAndWholeCacheIsUsed) {
    const std::string edit_path = edit_dir + "/v_info.txt";
    const std::string cache_path = cache_of(edit_path);
    // Each call starts from a sound cache that says "cached" beside an edit file that says
    // "parsed", so the name returned tells which of the two was loaded. The times are made equal
    // because the edit file is written last and would otherwise look newer.
    const auto name_after = [&](const std::function<void()>& change) {
        compile("v_info.txt", "N:0:cached\n", load_vault_table);
        write_file(edit_path, "N:0:parsed\n");
        fs::last_write_time(edit_path, fs::last_write_time(cache_path));
        change();
        load_vault_table();
        return v_info[0].name;
    };
    // Rewriting the cache also makes it the newer file. A refusal afterwards therefore comes from
    // the changed byte and not from the times.
    const auto damage = [&](std::size_t offset) {
        std::string bytes = read_file(cache_path);
        bytes[offset] = 0x7F;
        write_file(cache_path, bytes);
    };
    // Offset 19 is the highest byte of the size of the names, so 0x7F there claims far more than
    // the file holds. Offset 52 is where the first record begins, with the offset of its name.
    constexpr int version = 1, hash = 3, top_of_name_size = 19, body_sum = 28, first_name_offset = 52;

    EXPECT_EQ(name_after([] {}), "cached");
    EXPECT_EQ(name_after([&] { fs::remove(edit_path); }), "cached");
    // Damage to the stored hash does not make the loader turn the cache away.
    EXPECT_EQ(name_after([&] { damage(hash); }), "cached");
    EXPECT_EQ(
        name_after([&] { fs::last_write_time(edit_path, fs::last_write_time(cache_path) + std::chrono::seconds(1)); }),
        "parsed");
    EXPECT_EQ(name_after([&] { fs::resize_file(cache_path, fs::file_size(cache_path) - 1); }), "parsed");
    // The cache was written for the old number of rows, so a changed table size makes it useless.
    EXPECT_EQ(name_after([] { ++table_sizes.vaults; }), "parsed");
    // A sum that another rule made, as an older build wrote it, is refused as well.
    for (const int offset : {version, top_of_name_size, body_sum, first_name_offset}) {
        EXPECT_EQ(name_after([&] { damage(offset); }), "parsed") << offset;
    }
    // A letter of the name itself: the header and every offset still hold.
    EXPECT_EQ(name_after([&] { damage(read_file(cache_path).find("cached") + 1); }), "parsed");

    // Without the folder no cache can be read or written, so the first load ends on the cache
    // file. Once the edit file is gone too, the failure comes earlier and names that one.
    fs::remove_all(data_dir);
    EXPECT_EQ(farewell_of(load_vault_table), "'v_info_j.raw'ファイルをロードできません。");
    fs::remove(edit_path);
    EXPECT_EQ(farewell_of(load_vault_table), "'v_info.txt'ファイルをオープンできません。");
}

TEST(CacheSum, ChangesWithAnyByteAndIsMadeFromTheWordsAChangeTouched) {
    // 203 bytes are 25 words of eight and a rest of three, so the short last word is covered as
    // well.
    std::string body(203, '\0');
    // 251 is prime and larger than the length, so no two bytes are equal. The swap further down is
    // thus sure to change the body.
    for (std::size_t at = 0; at < body.size(); ++at) body[at] = static_cast<char>(at * 37 % 251);
    const std::uint32_t sum = cache_body_sum(body);
    for (std::size_t at = 0; at < body.size(); ++at) {
        for (const unsigned char flip : {0x01, 0x80, 0xFF}) {
            std::string changed = body;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            EXPECT_NE(cache_body_sum(changed), sum) << at << " " << int{flip};
        }
    }
    std::string swapped = body;
    // Exchanges the first two words. A sum that ignored the position of a word would not notice.
    std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + 8);
    EXPECT_NE(cache_body_sum(swapped), sum);
    // An added zero byte must also change the sum, so the length has to enter into it.
    EXPECT_NE(cache_body_sum(body + '\0'), sum);

    // Stretches within a word, over several, and over the short last word.
    constexpr std::size_t word = 8;
    for (const auto& [from, to] : {std::pair<std::size_t, std::size_t>{3, 4}, {8, 16}, {13, 90}, {195, 203}}) {
        std::string changed = body;
        std::fill(changed.begin() + from, changed.begin() + to, 'x');
        // Widens the stretch to whole words. For 13 to 90 that means word 1 up to byte 96. For 195
        // to 203 the end would round up to 208 and is held at the 203 bytes there are.
        const std::size_t first = from / word, end = std::min((to + word - 1) / word * word, body.size());
        const auto words_of = [&](std::string_view bytes) { return bytes.substr(first * word, end - first * word); };
        // Takes the old terms of the touched words out of the total and adds the new ones, without
        // reading the rest again. The index of the first word is passed along because a term
        // depends on its place. The arithmetic is unsigned, so a subtraction that goes below zero
        // wraps and evens out.
        const std::uint64_t terms = cache_word_terms(body, 0) - cache_word_terms(words_of(body), first) +
                                    cache_word_terms(words_of(changed), first);
        EXPECT_EQ(cache_sum_of_terms(terms, changed.size()), cache_body_sum(changed)) << from;
    }
}

TEST(CsvFields, QuotesHoldCommasAndEndAtTheFirstInnerQuote) {
    // The field written "d""e" ends at its first inner quote and gives d, with the rest dropped up
    // to the comma. Two commas in a row give an empty field, and the line break at the end belongs
    // to no field.
    EXPECT_THAT(split_csv_fields("a,\"b,\nc\",\"d\"\"e\",,f\n", 9), ElementsAre("a", "b,\nc", "d", "", "f"));
    // The number is the most fields to return, so the third is dropped here. The next check shows
    // that a last line without a line break is read in full.
    EXPECT_THAT(split_csv_fields("a,b,c\n", 2), ElementsAre("a", "b"));
    EXPECT_THAT(split_csv_fields("a,bc", 9), ElementsAre("a", "bc"));
}

} // namespace
