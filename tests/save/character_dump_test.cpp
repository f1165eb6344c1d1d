/*
 * Tests the text dump of a character and the command that saves it under a name. Most tests change
 * the global player or world records, write a dump into a temporary folder, read it back as one
 * string and look for exact pieces of text. The last test goes through the saving command instead,
 * with typed answers, and looks at the file in the user folder.
 */
#include "save/character_dump.h"

#include <algorithm>

#include "core/directories.h"
#include "core/file.h"
#include "core/message.h"
#include "core/path.h"
#include "core/text.h"
#include "creature/titles.h"
#include "model/game_run.h"
#include "model/object_kind.h"
#include "model/species.h"
#include "object/equipment_slots.h"
#include "object/make/kind_choice.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"
#include "town/arena.h"

namespace {

class CharacterDump : public GameTest {
protected:
    std::string dump() {
        TemporaryFolder folder;
        const std::string path = folder.path_of("dump.txt");
        {
            // The inner scope destroys the writing File before the same path is opened for
            // reading, so the text read back is complete.
            File file = open_file_by_name(path, "w");
            write_character_dump(file);
        }
        return open_file_by_name(path, "r").read_rest();
    }

    /// The uniques that have the highest levels, in that order.
    static std::vector<int> uniques_by_level(int count) {
        std::vector<int> uniques;
        for (int number = 1; number < species_info.count(); ++number) {
            if (!species_info[number].name.empty() && species_info[number].is_unique()) uniques.push_back(number);
        }
        // The sort is stable, so uniques of equal level keep the order of their numbers. The
        // resize after it would pad with zeros if fewer than `count` uniques existed, so callers
        // must ask for no more than there are.
        std::ranges::stable_sort(uniques, std::greater{}, [](int number) { return species_info[number].level; });
        uniques.resize(count);
        return uniques;
    }
};

TEST_F(CharacterDump, EverySectionIsThereInOrder) {
    player.is_dead = true;
    player.mutation_words[0] = 1;
    player.former_realms = 1;
    player.former_races[0] = 1U << index_of(Race::elf);
    const std::string text = dump();
    const char* headings[] = {"  [Quellmire 0.2.0 キャラクタ情報]",
                              "[死ぬ直前のメッセージ]",
                              "[オプション設定]",
                              "[帰還場所]",
                              "[クエスト情報]",
                              "闘技場:",
                              "[倒したモンスター]",
                              "[プレイヤーの業]",
                              "あなたは",
                              "あなたはかつて生命魔法を使えた。",
                              "[突然変異]",
                              "[キャラクタの装備]",
                              "[キャラクタの持ち物]",
                              "[チェックサム: \""};
    std::size_t from = 0;
    for (const char* heading : headings) {
        SCOPED_TRACE(heading);
        const auto found = find_substring_sjis(std::string_view(text).substr(from), heading);
        ASSERT_TRUE(found.has_value());
        // The offset found is relative to the part searched, so it is added to `from`. Each search
        // starts where the last heading was found, so a heading that stands too early in the dump
        // is missed and fails the test.
        from += *found;
    }
}

TEST_F(CharacterDump, KillsNameTheStrongestUniquesAndTheArenaItsVictor) {
    EXPECT_TRUE(contains_text(dump(), "まだ敵を倒していません。\n"));

    // A unique counts as defeated once none may be alive. These 12 and the 40 kills set on the
    // next line give the 52 of the expected total.
    for (const int unique : uniques_by_level(12)) species_info[unique].max_alive = 0;
    species_info[find_species([](const Species&) { return true; })].lore.kills = 40;
    arena_fight_index = -5;
    const std::string text = dump();
    EXPECT_TRUE(contains_text(text, "12体のユニーク・モンスターを含む、合計52体の敵を倒しています。\n"));
    EXPECT_TRUE(contains_text(text, "\n《上位10体のユニーク・モンスター》\n"));
    const std::vector<int> strongest = uniques_by_level(12);
    EXPECT_TRUE(contains_text(
        text, format_text("  %-40s (レベル%3d)\n", species_info[strongest[0]].name, species_info[strongest[0]].level)));
    // Index 11 is the twelfth strongest, which lies beyond the ten that the dump lists.
    EXPECT_FALSE(contains_text(text, format_text("  %-40s (", species_info[strongest[11]].name)));
    // A negative index stands for a lost fight: -5 is the fifth one, whose opponent is entry 4 of
    // the table because the table counts from 0.
    const std::string victor = species_info[arena_table[4].species].name;
    EXPECT_TRUE(contains_text(text, format_text("\n 闘技場: 5回戦で%sの前に敗北\n", victor)));
}

TEST_F(CharacterDump, ALivingCharacterAndASilentWinnerHaveNoLastMessages) {
    show_message("最後の言葉");
    EXPECT_FALSE(contains_text(dump(), "[死ぬ直前のメッセージ]"));
    player.is_dead = true;
    winner_flag = 1;
    // The shorter text matches the end of both headings, the last messages of the dead and the
    // victory message, so neither may appear while the winner has no parting message.
    EXPECT_FALSE(contains_text(dump(), "メッセージ]"));
    player.parting_message = "さらば";
    EXPECT_TRUE(contains_text(dump(), "\n  [*勝利*メッセージ]\n\n  さらば\n\n"));
}

TEST_F(CharacterDump, TheBirthTitleNamesTheRacesOfTheBirth) {
    become({.race = Race::dwarf});
    player.birth_race1 = player.birth_race2 = Race::elf;
    // Both races are marked as former ones, but the elf is also the birth race. Only the human may
    // be named in the line of past races, since the birth line covers the elf.
    player.former_races[0] = 1U << index_of(Race::elf) | 1U << index_of(Race::human);
    const std::string text = dump();
    // The expected title comes from a copy with the birth races put in, so the player stays a
    // dwarf.
    creature_record as_born = player;
    as_born.race1 = as_born.race2 = Race::elf;
    EXPECT_TRUE(contains_text(text, format_text("\n\n あなたは%sとして生まれた。", compose_race_form_title(as_born))));
    EXPECT_FALSE(contains_text(text, "ドワーフとして"));
    EXPECT_TRUE(contains_text(text, "\n あなたはかつて人間だった。"));
    EXPECT_FALSE(contains_text(text, "かつてエルフだった"));
}

TEST_F(CharacterDump, AbsorbedDevicesComeThreeToARow) {
    become({.class_index = Class::magic_eater});
    std::vector<std::string> names;
    // Takes the first four staffs that exist, skipping subtypes without a kind. Four is the least
    // that fills a row of three and begins a second.
    for (int sval = 0; sval < 36 && names.size() < 4; ++sval) {
        const int kind = lookup_object_kind(Tval::staff, sval);
        if (kind == 0) continue;
        player.absorbed_device_count(sval) = 2;
        names.push_back(format_text("%23s ( 2)", k_info[kind].name));
    }
    ASSERT_EQ(names.size(), 4U);
    const std::string text = dump();
    // Four spaces follow an entry unless it is the third of its row. That is why the lone fourth
    // name has them before its line feed, while the third is followed by the line feed at once.
    EXPECT_TRUE(contains_text(text, "\n[杖]\n" + names[0] + "    " + names[1] + "    " + names[2] + "\n" + names[3] +
                                        "    \n\n[魔法棒]\n  (なし)\n"));
}

TEST_F(CharacterDump, TheEquipmentListsOnlyTheSlotsOfTheBodyEachUnderItsOwnLetter) {
    const std::string text = dump();
    const std::string_view heading = "  [キャラクタの装備]\n\n";
    const auto start = find_substring_sjis(text, heading);
    ASSERT_TRUE(start.has_value());
    const std::string_view rest = std::string_view(text).substr(*start + heading.size());
    // The section ends at the first blank line after its heading.
    const std::string_view section = rest.substr(0, rest.find("\n\n"));

    std::string letters;
    for (std::size_t line = 0; line < section.size();) {
        // The first byte of each line is its slot letter; the loop then jumps to just after the
        // next line feed.
        letters += section[line];
        const std::size_t end = section.find('\n', line);
        if (end == std::string_view::npos) break;
        line = end + 1;
    }
    std::string expected;
    for (int which = slot::first_equipment; which < slot::count; ++which) {
        if (creature_has_body_slot(which, player)) expected += slot_letter(which, player);
    }
    // A human has no third hand, second head or tail: the letters run on without a repeat.
    EXPECT_EQ(letters, expected);
    // The search finds the first letter that is not smaller than its successor, so reaching the
    // end means strictly rising letters: \"abd\" would pass, \"abb\" would not.
    EXPECT_TRUE(std::ranges::adjacent_find(letters, std::greater_equal{}) == letters.end()) << letters;
}

TEST_F(CharacterDump, ADeclinedOverwriteWritesNothing) {
    const std::string path = build_file_path(user_dir, "mine.txt");
    open_file_by_name(path, "w").write("keep");
    // The n refuses to overwrite, and the space typed below answers the failure message. The old
    // content must survive untouched.
    type("n");
    expect_row_then(0, "キャラクタ情報のファイルへの書き出しに失敗しました！");
    type(" ");
    EXPECT_FALSE(save_character_dump_file("mine.txt"));
    EXPECT_EQ(open_file_by_name(path, "r").read_rest(), "keep");

    type("y");
    EXPECT_TRUE(save_character_dump_file("mine.txt"));
    EXPECT_TRUE(open_file_by_name(path, "r").read_rest().starts_with("  [Quellmire"));
    type(" ");
    // A name that leads to the parent folder must fail, even though no file was declined here.
    EXPECT_FALSE(save_character_dump_file("../outside.txt"));
}

} // namespace
