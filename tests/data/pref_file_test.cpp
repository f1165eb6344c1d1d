/*
 * Covers the preference file reader from the bottom up: splitting a line into fields, evaluating
 * conditions, carrying out single commands, then loading whole files with their includes. The
 * expression tests run the map file evaluator beside the preference one to show where the two
 * agree and differ. An A line stores a pending action that later C and P lines use, so the order
 * of lines matters.
 */
#include "data/pref_file.h"

#include "core/key_text.h"
#include "core/keymaps.h"
#include "core/macros.h"
#include "core/scoped_value.h"
#include "data/data_files.h"
#include "data/fields.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/option_table.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/terrain.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using PrefFile = DataFilesTest;

TEST(SplitFields, StepsOverEscapesQuotesAndTrailBytes) {
    EXPECT_THAT(split_fields("a:b/c:d", 3), ElementsAre("a", "b", "c:d"));
    // In CP932 the second byte of both characters is a backslash. Taken for an escape, it would
    // swallow the colon that follows.
    EXPECT_THAT(split_fields("表:能:x", 9), ElementsAre("表", "能", "x"));
    EXPECT_THAT(split_fields("a\\:b:c\\", 9), ElementsAre("a\\:b", "c\\"));
    // Quotes protect a single character. The colon in the first field is kept, but the one after
    // ab still separates, and that field comes out closed after its a.
    EXPECT_THAT(split_fields("':':'ab:'", 9, Quotes::protect), ElementsAre("':'", "'a'", "'"));
}

TEST(Conditions, BothKindsOfFileShareTheOperators) {
    player_creature.name = "ゼ [x]";
    player_creature.race1 = Race::none;
    // EQU holds if the first value equals any later one, while LEQ and GEQ compare neighbours
    // along the list. An unknown name gives ?o?o? and a missing bracket ?x?x?. The second bytes of
    // ゼ and ゾ are brackets in CP932 and must not be read as such.
    const std::pair<const char*, const char*> cases[] = {
        {"[EQU $SYS win]", "1"},
        {"[EQU a b a]", "1"},
        {"[EQU a b]", "0"},
        {"[AND]", "1"},
        {"[]", "?o?o?"},
        {"[EQU $SYS win", "?x?x?"},
        {"[LEQ 1 2 2 3]", "1"},
        {"[LEQ 3 2]", "0"},
        {"[GEQ 3 3 1]", "1"},
        {"[NOT [EQU 1 1]]", "0"},
        {"[NOT 0]", "1"},
        {"[IOR 0 [AND 1 0]]", "0"},
        {"[IOR [AND 1 0] 1]", "1"},
        {"$PLAYER", "ゼ__x_"},
        {"$RACE", ""},
        {"$WEATHER", "?o?o?"},
        {"[EQU ゾ ゾ]", "1"},
        {"[XOR 1 0]", "?o?o?"},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(evaluate_pref_expression(text), value) << text;
        EXPECT_EQ(evaluate_map_expression(text), value) << text;
    }
}

TEST(Conditions, EachKindOfFileHasItsOwnVariablesAndComparisons) {
    player_creature.level = 7;
    player_creature.race1 = Race::none;
    quest_list.reset(3);
    quest_list[2].status = QuestStatus::finished;

    EXPECT_EQ(evaluate_pref_expression("$LEVEL"), "07");
    EXPECT_EQ(evaluate_pref_expression("[LEQ 5 $RACE 1]"), "1");
    // Status finished reads as 4, and quest 3 lies past the table of three rows, so it reads as 0.
    // The empty race makes the same LEQ fail here that held above.
    const std::pair<const char*, const char*> cases[] = {{"$LEVEL", "7"},  {"[LEQ 5 $RACE 1]", "0"},
                                                         {"$QUEST2", "4"}, {"$QUEST3", "0"},
                                                         {"$RANDOM", "0"}, {"$MONEY", "?o?o?"}};
    for (const auto& [text, value] : cases) EXPECT_EQ(evaluate_map_expression(text), value) << text;
}

TEST_F(PrefFile, LooksKeepWhatAZeroLeavesAlone) {
    k_info.reset(13);
    const auto look_after = [](const char* line) {
        k_info[12].current_colour = Colour::red;
        k_info[12].current_symbol = '!';
        EXPECT_TRUE(process_pref_command(line));
        return std::pair(k_info[12].current_colour, k_info[12].current_symbol);
    };
    // Colour 0 is taken as dark beside an ordinary symbol, but leaves the colour alone beside 0x81
    // or a zero symbol. A zero symbol never replaces the old one. Numbers may be octal: 014 is row
    // 12.
    EXPECT_EQ(look_after("K:12:0:0x41"), std::pair(Colour::dark, 'A'));
    EXPECT_EQ(look_after("K:12:0:0x81"), std::pair(Colour::red, '\x81'));
    EXPECT_EQ(look_after("K:014:0/0"), std::pair(Colour::red, '!'));

    f_info.reset(6);
    EXPECT_TRUE(process_pref_command("F:5:1:0x2E"));
    // The short form above set all three looks alike; here the zero pairs leave the first and last
    // as they were.
    EXPECT_TRUE(process_pref_command("F:5:0:0:4:0x61:0:0"));
    EXPECT_THAT(f_info[5].current_colour, ElementsAre(Colour::white, Colour::red, Colour::white));
    EXPECT_THAT(f_info[5].current_symbol, ElementsAre('.', 'a', '.'));

    for (const char* line : {"K:13:1:1", "K:-1:1:1", "K:1:1", "F:5:1:0x2E:DIM", "F:5:1:1:1:1", "C:2:x",
                             "C:0:", "C:0:ab", "Z:GLITTER:w", "Z:FIRE", "T:&x#:CSA:a:b", "Q:1", "K"}) {
        EXPECT_FALSE(process_pref_command(line)) << line;
    }
}

TEST_F(PrefFile, KeymapsAndMacrosTakeThePendingAction) {
    // The first T line is the template for trigger codes: & becomes the modifier letters and # the
    // key's code. So shift-Down, with S for shift and 50 for Down, becomes Sx50 between \x1F and a
    // carriage return.
    write_file(user_dir + "/keys.prf", "T:&x#:CS:control-:shift-\nT:Do\\wn:50\nA:;2\nC:1:^Q\nP:\\[shift-Down]\n");
    EXPECT_EQ(load_pref_file_by_name("keys.prf"), PrefResult::ok);
    EXPECT_EQ(keymap_table[roguelike_keymap_mode][0x11], ";2");
    // The action set by the file is still pending after the load, so a lone C line can use it.
    EXPECT_TRUE(process_pref_command("C:0:\\xE0"));
    EXPECT_EQ(keymap_table[standard_keymap_mode][0xE0], ";2");
    const Macro* macro = find_macro_by_pattern("\x1FSx50\r");
    ASSERT_NE(macro, nullptr);
    EXPECT_EQ(macro->action, ";2");

    trigger_definitions.resize(max_trigger_keys);
    EXPECT_FALSE(process_pref_command("T:Up:48"));
    EXPECT_THAT(messages(), HasSubstr("マクロトリガーの設定が多すぎます!"));
}

TEST_F(PrefFile, BirthOptionsAreFixedOnceTheGameRuns) {
    const option_record& option = *std::ranges::find(option_table, OptionPage::birth, &option_record::page);
    EXPECT_TRUE(process_pref_command(format_text("Y:%s", option.name)));
    EXPECT_NE(option_bit_words[option.word] & option.mask(), 0U);

    // An option of its own table has a variable but no bit in the option words.
    const ScopedValue autosave(autosave_l, false);
    const auto words = option_bit_words;
    EXPECT_TRUE(process_pref_command("Y:autosave_l"));
    EXPECT_TRUE(autosave_l);
    EXPECT_EQ(option_bit_words, words);

    player_creature.is_playing = true;
    // The refused line still counts as understood; only the message and the unchanged variable
    // show the refusal.
    EXPECT_TRUE(process_pref_command(format_text("X:%s", option.name)));
    EXPECT_TRUE(*option.variable);
    EXPECT_THAT(messages(), HasSubstr("初期オプションは変更できません!"));
}

TEST_F(PrefFile, ABadLineStopsTheFileAndHidesTheUsersCopy) {
    // Lines count from 0 and skipped ones are included, which makes the bad Q line number 4. The A
    // line after it and the user's copy are both left unread.
    write_file(pref_dir + "/a.prf", "?:0\nQ:skipped\n?:1\nA:first\nQ:1\nA:second\n");
    write_file(user_dir + "/a.prf", "A:user\n");
    EXPECT_EQ(load_pref_file_by_name("a.prf"), PrefResult::bad_line);
    EXPECT_EQ(pending_action_text, "first");
    const std::string shown = messages();
    EXPECT_THAT(shown, HasSubstr("a.prf'の4行でエラー番号1のエラー。"));
    EXPECT_THAT(shown, HasSubstr("('Q:1'を解析中)"));
}

TEST_F(PrefFile, IncludesEndAndStayInTheirFolders) {
    write_file(lib_dir + "outside.prf", "A:outside\n");
    write_file(pref_dir + "/loop.prf", "%\n%:loop.prf\nA:inside\n%:../outside.prf\n");
    EXPECT_EQ(load_pref_file_by_name("loop.prf"), PrefResult::system_copy_only);
    EXPECT_EQ(pending_action_text, "inside");

    // Each copy includes both copies, twice: the reading must not double at every level.
    const std::string twice = "T:a:1\n%:both.prf\n%:./both.prf\n";
    write_file(pref_dir + "/both.prf", twice);
    write_file(user_dir + "/both.prf", twice);
    trigger_definitions.clear();
    EXPECT_EQ(load_pref_file_by_name("both.prf"), PrefResult::ok);
    // Each T line read adds one definition, so the size tells how many times the copies were read.
    EXPECT_EQ(trigger_definitions.size(), 6U);
    EXPECT_EQ(load_pref_file_by_name("nowhere.prf"), PrefResult::missing);
}

} // namespace
