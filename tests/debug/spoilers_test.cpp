/*
 * Runs the spoiler writers and checks the text they leave in the user directory. A test first
 * changes the shared tables species_info, k_info or a_info where it needs known values, then calls
 * a writer, then reads the file back as one string to search or compare. That order matters,
 * because a writer works from the tables as they stand when it is called. Line wrapping is tested
 * apart from the tables, with lists and pieces of text passed straight in.
 */
#include <sstream>
#include <string>
#include <vector>

#include "core/directories.h"
#include "core/file.h"
#include "core/path.h"
#include "core/text.h"
#include "debug/monster_spoilers.h"
#include "debug/object_spoilers.h"
#include "debug/spoiler_menu.h"
#include "debug/spoilers/spoiler_file.h"
#include "debug/spoilers/wrapped_paragraphs.h"
#include "model/artifact.h"
#include "model/object_kind.h"
#include "model/species.h"
#include "support/game_test.h"

namespace {

class Spoilers : public GameTest {
protected:
    static std::vector<std::string> lines_of(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

    // Gives the text that results from writing the pieces in order. The closing nullopt ends the
    // text and adds a line end, unless an overflow has just made one. The inner block destroys the
    // File before the text is read back.
    static std::string wrapped(const std::vector<std::string>& pieces) {
        const std::string path = build_file_path(user_dir, "wrapped.txt");
        {
            File file = open_file_by_name(path, "w");
            start_wrapped_spoiler_text(file);
            for (const std::string& piece : pieces) spoiler_write_wrapped(piece);
            spoiler_write_wrapped(std::nullopt);
        }
        return read_user_file("wrapped.txt");
    }

    /// The line of mon-desc.spo that names the species.
    static std::string table_line(int species) {
        // The table is written anew on each call, so a test must change the species before it asks
        // for the line. The first line containing the name wins; without a match the result is
        // empty.
        write_species_table_spoilers();
        for (const std::string& line : lines_of(read_user_file("mon-desc.spo"))) {
            if (line.find(species_info[species].name) != std::string::npos) return line;
        }
        return {};
    }

    /// A plain species renamed, so that its lines can be found.
    static int sample_species() {
        const int number = find_species([](const Species&) { return true; });
        species_info[number].name = "試験体";
        return number;
    }

    /// Named species, by number.
    static std::vector<int> named_species(int count) {
        std::vector<int> list;
        for (int number = 1; number < species_info.count() && static_cast<int>(list.size()) < count; ++number) {
            if (!species_info[number].name.empty()) list.push_back(number);
        }
        return list;
    }
};

TEST_F(Spoilers, TheMenuWritesEveryFileFromTheShippedTables) {
    answer_in_turn({"1", "2", "3", "4", "5", "\033"});
    spoiler_menu();
    for (const char* name : {"obj-desc.spo", "artifact.spo", "mon-desc.spo", "mon-info.spo", "mon-evol.spo"}) {
        EXPECT_FALSE(read_user_file(name).empty()) << name;
    }
    EXPECT_TRUE(said("Successfully created a spoiler file."));
    EXPECT_NE(read_user_file("obj-desc.spo").find("\n\n弓\n\n"), std::string::npos);
    EXPECT_NE(read_user_file("artifact.spo").find("\n刀剣\n----\n"), std::string::npos);
}

TEST_F(Spoilers, ListsWrapAtSeventyFiveBytes) {
    struct Case {
        std::string header;
        std::vector<std::string> items;
        std::string expected;
    };
    const std::string forty(40, 'x');
    // The limit includes the indent and the header. Two items of 40 bytes cannot share a line of
    // 75, so the second moves down and the comma before it is dropped. In the third row 4 + 70
    // bytes and a space make 75 before an item is placed, so the item moves down behind 6 spaces
    // and the space after the header stays.
    const Case cases[] = {
        {"耐性:", {"酸", "電撃"}, "    耐性: 酸, 電撃\n"},
        {"対:", {forty, forty}, "    対: " + forty + "\n    " + forty + "\n"},
        {std::string(70, 'h'), {"long item"}, "    " + std::string(70, 'h') + " \n      long item\n"},
        {"", {}, ""},
    };
    for (const Case& row : cases) {
        {
            File file = open_file_by_name(build_file_path(user_dir, "list.txt"), "w");
            write_wrapped_list(file, row.header, row.items);
        }
        EXPECT_EQ(read_user_file("list.txt"), row.expected) << row.header;
    }
}

TEST_F(Spoilers, ParagraphsBreakOnlyWhereJapaneseAllows) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "あいう、えお。ーィ ";
    const std::string result = wrapped({text, "\n"});
    for (const std::string& line : lines_of(result)) {
        EXPECT_LE(text_width(line), 75);
        // The text ends in two line ends, which gives an empty last line, and front() needs a
        // character.
        if (line.empty()) continue;
        EXPECT_NE(line.front(), ' ');
        // These marks may not begin a line in Japanese, so a break before one has to fall
        // elsewhere.
        for (const char* mark : {"。", "、", "ー", "ィ"}) EXPECT_FALSE(line.starts_with(mark)) << line;
        // A whole number of characters: the last one is not a lone lead byte.
        std::size_t position = 0;
        while (position < line.size()) position += character_at(line, position).size();
        EXPECT_EQ(position, line.size());
    }
    EXPECT_TRUE(result.ends_with("\n\n"));
}

TEST_F(Spoilers, ALineEndedByTheLastByteOfItsPieceTakesTheNextLineEndAsItsOwn) {
    const std::string exact(74, 'a');
    // The overflow writes a line end. If the last byte of a piece caused it, the next line end,
    // from a "\n" or from the end of the text, counts as the same one. One space and two "\n" thus
    // give 1 + 0 + 1, and 1 for the end: three. With two spaces nothing is swallowed, which makes
    // four.
    struct Case {
        std::vector<std::string> pieces;
        std::string expected;
    };
    // The space overflows the full line and is dropped; a second space is handled after it.
    const Case cases[] = {
        {{exact + " ", "\n", "\n"}, exact + "\n\n\n"},
        {{exact + "  ", "\n", "\n"}, exact + "\n\n\n\n"},
        {{exact + " "}, exact + "\n"},
        {{exact + "  "}, exact + "\n\n"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(wrapped(each.pieces), each.expected) << each.pieces.front().size() << " " << each.pieces.size();
    }
}

TEST_F(Spoilers, TheMonsterTableShowsOddNumbersInItsOwnWay) {
    const int number = sample_species();
    Species& species = species_info[number];
    species.speed_mod = -5;
    species.divine_rank = -1;
    species.race1 = static_cast<Race>(species_value_variable);
    const std::string line = table_line(number);
    EXPECT_NE(line.find("  Nr  "), std::string::npos) << line;
    EXPECT_NE(line.find(" -5"), std::string::npos);
    EXPECT_NE(line.find("   ----   ----  B"), std::string::npos);
    EXPECT_NE(line.find(" ---"), std::string::npos);
    EXPECT_NE(line.find("種族可変"), std::string::npos);
}

TEST_F(Spoilers, AnOmittedSpeciesIsOnlyInTheFullFile) {
    Species& species = species_info[sample_species()];
    species.trait_levels.gain[static_cast<int>(Trait::omit_from_short_spoiler)] = 1;
    species.speed_mod = -5;
    write_species_table_spoilers();
    write_species_full_spoilers();
    EXPECT_EQ(read_user_file("mon-desc.spo").find("試験体"), std::string::npos);
    const std::string full = read_user_file("mon-info.spo");
    // An assertion, because the next search starts from this position, so that the same speed in
    // an earlier entry does not count.
    ASSERT_NE(full.find("試験体/"), std::string::npos);
    EXPECT_NE(full.find("Spd:-5  ", full.find("試験体/")), std::string::npos);
}

TEST_F(Spoilers, EvolutionChainsInsideLongerOnesAreLeftOut) {
    for (Species& species : species_info) species.evolve_exp = 0;
    const std::vector<int> named = named_species(4);
    ASSERT_EQ(named.size(), 4U);
    const int a = named[0];
    const int b = named[1];
    const int c = named[2];
    const int d = named[3];
    species_info[a].evolve_exp = 100;
    species_info[a].evolves_into = static_cast<std::int16_t>(b);
    species_info[b].evolve_exp = 200;
    species_info[b].evolves_into = static_cast<std::int16_t>(c);
    species_info[d].evolve_exp = 5;
    species_info[d].evolves_into = static_cast<std::int16_t>(d);
    write_species_evolution_spoilers();
    const std::string text = read_user_file("mon-evol.spo");
    EXPECT_NE(text.find(format_text("[%d]: %s", a, species_info[a].name)), std::string::npos);
    // b evolves too, but its chain is already part of the one from a, so it gets no line as a
    // head. Heads stand at the left margin and steps are indented.
    EXPECT_EQ(text.find(format_text("\n[%d]: ", b)), std::string::npos);
    EXPECT_NE(text.find(format_text("  -(100)-> [%d]: ", b)), std::string::npos);
    EXPECT_NE(text.find(format_text("    -(200)-> [%d]: ", c)), std::string::npos);
    // A species that becomes itself is cut after 64 entries.
    EXPECT_NE(text.find(std::string(2 * 63, ' ') + format_text("-(5)-> [%d]", d)), std::string::npos);
    EXPECT_EQ(text.find(std::string(2 * 64, ' ') + "-(5)"), std::string::npos);
}

TEST_F(Spoilers, EqualValuesAreOrderedByLevelAndEmptyGroupsHaveNoHeading) {
    std::vector<int> wheels;
    for (int kind = 1; kind < k_info.count(); ++kind) {
        if (k_info[kind].tval == Tval::wheel) k_info[kind].gen_flags.set(GenerationFlag::insta_art);
        if (k_info[kind].tval == Tval::staff && wheels.size() < 2) wheels.push_back(kind);
    }
    ASSERT_EQ(wheels.size(), 2U);
    for (const int kind : wheels) k_info[kind].cost = 77777;
    // The kind with the lower number gets the higher level, so plain table order would put 40
    // before 5 and fail the comparison below.
    k_info[wheels[0]].level = 40;
    k_info[wheels[1]].level = 5;
    write_object_spoilers();
    const std::string text = read_user_file("obj-desc.spo");
    EXPECT_EQ(text.find("\n車輪\n"), std::string::npos);
    const auto first = text.find(format_text("%5d%9ld", 5, 77777L));
    const auto second = text.find(format_text("%5d%9ld", 40, 77777L));
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(first, second);
}

TEST_F(Spoilers, AnArtifactEntryNamesEveryStatTogetherAndGivesTheWeightInKilograms) {
    int number = 1;
    while (number < a_info.count() && a_info[number].tval != Tval::sword) ++number;
    ASSERT_LT(number, a_info.count());
    Artifact& artifact = a_info[number];
    artifact.pval = 3;
    // In tenths of a pound: 55 is 5.5 pounds or 2.49 kg, which is cut off to 2.4 and not rounded
    // to 2.5.
    artifact.weight = 55;
    // The six stats together are written once as 全能力 in place of six names; speed is a seventh
    // flag and follows the comma.
    for (const ObjectFlag flag : {ObjectFlag::str, ObjectFlag::int_, ObjectFlag::wis, ObjectFlag::dex, ObjectFlag::con,
                                  ObjectFlag::chr, ObjectFlag::speed})
        artifact.flags.set(flag);
    write_artifact_spoilers();
    const std::string text = read_user_file("artifact.spo");
    EXPECT_NE(text.find("    +3の修正: 全能力, "), std::string::npos);
    EXPECT_NE(text.find(", 2.4 kg, ＄"), std::string::npos) << "5.5 pounds";
}

TEST_F(Spoilers, TheRandomArtifactListOfAPlainCharacterIsOnlyItsTitle) {
    write_random_artifact_list();
    EXPECT_EQ(read_user_file("randifact.txt"), "Random artifacts list.\r\n-----------------------\n");
    EXPECT_TRUE(said("Successfully created a list file."));
}

} // namespace
