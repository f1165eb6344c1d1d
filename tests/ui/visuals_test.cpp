/*
 * Drives the menus that edit the looks of monsters and the colour palette, and the pref files in
 * which they are kept. Scripted keys change a value, save it or step to a neighbour, and the tests
 * then compare the globals, the screen or the text of the saved file. The step and number entry
 * rules that the editors depend on are also checked directly through ask_visual_number.
 */
#include <fstream>
#include <sstream>
#include <string>

#include "core/colour.h"
#include "core/directories.h"
#include "core/format.h"
#include "core/path.h"
#include "creature/character_name.h"
#include "model/species.h"
#include "support/game_test.h"
#include "ui/visuals/look_editors.h"
#include "ui/visuals/visual_blocks.h"
#include "ui/visuals_menu.h"

namespace {

class Visuals : public GameTest {
protected:
    static std::string read_user_file(std::string_view name) {
        // Binary mode keeps line ends as written, so the tests can compare them exactly.
        std::ifstream file(build_file_path(user_dir, name), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    static int occurrences(const std::string& text, std::string_view part) {
        int count = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
};

constexpr int control_a = 1;

TEST_F(Visuals, NumbersAreSteppedOrTyped) {
    struct Case {
        int key;
        int start;
        const char* typed;
        int expected;
        bool answered;
    };
    // With a limit of 256, a steps up and A steps down, wrapping between 255 and 0. Control-A asks
    // for a number, read as hexadecimal after 0x and as octal after 0, so 010 gives 8. A number
    // out of range, such as 300, leaves the value alone but still counts as answered; only Escape
    // does not.
    const Case cases[] = {
        {'a', 255, nullptr, 0, true},     {'A', 0, nullptr, 255, true},     {control_a, 5, "0x10\r", 16, true},
        {control_a, 5, "010\r", 8, true}, {control_a, 5, "300\r", 5, true}, {control_a, 5, "\033", 5, false},
    };
    for (const Case& row : cases) {
        if (row.typed != nullptr) answer_in_turn({row.typed});
        int value = row.start;
        EXPECT_EQ(ask_visual_number(row.key, value, 256), row.answered) << row.typed;
        EXPECT_EQ(value, row.expected) << row.typed;
    }
}

TEST_F(Visuals, AChangedColourIsSavedAndReadBack) {
    const int species = find_species([](const Species&) { return true; });
    const int start = static_cast<int>(species_info[species].current_colour);
    const int wanted = (start + 1) % 256;
    // Moves the editor to the species by number, raises its colour, and saves the monsters' looks twice.
    answer_in_turn({"4", "\x0e", format_text("%d\r", species), "a", "\033", "1", "looks.prf\r", "1", "looks.prf\r", "R",
                    "0", "looks.prf\r", "\033"});
    visuals_command();
    // R put the default looks back before the file was loaded, so the raised colour has to come
    // from the file.
    EXPECT_EQ(static_cast<int>(species_info[species].current_colour), wanted);
    const std::string text = read_user_file("looks.prf");
    // The second save replaces the block of the first instead of adding another.
    EXPECT_EQ(occurrences(text, "# vvvvvvv== Monster attr/chars =="), 1);
    EXPECT_NE(text.find(format_text("R:%d:0x%02X/0x%02X\n", species, wanted,
                                    static_cast<std::uint8_t>(species_info[species].current_symbol))),
              std::string::npos);
    EXPECT_TRUE(said("画面上の[色/文字]を初期値にリセットしました。"));
}

TEST_F(Visuals, SteppingBackFromTheFirstSpeciesReachesTheLastNamedOne) {
    // Rows at the end of the table may have no name, and the editor passes over them.
    int last = species_info.count() - 1;
    while (species_info[last].name.empty()) --last;
    ASSERT_FALSE(species_info[0].name.empty());
    // The literal is split because a hexadecimal escape takes in every hex digit after it: the 0
    // would otherwise become part of \x0e.
    type("4\x0e"
         "0\rN");
    expect_on_screen_then(format_text("モンスター = %d, ", last));
    type("\033\033");
    visuals_command();
}

TEST_F(Visuals, TheColourMenuOffersTheCharactersOwnFileAndWritesThePaletteThere) {
    player_base_name = "Ann";
    type("2");
    expect_on_screen_then("ファイル: Ann.prf");
    // Enter alone accepts the file name offered, which is the base name with .prf added.
    type("\r\033");
    colors_command();
    EXPECT_NE(read_user_file("Ann.prf").find("\nV:1:"), std::string::npos);
}

TEST_F(Visuals, ThePaletteEditorWrapsAndNamesOnlySixteenColours) {
    // The editor opens on colour 0, so one step back wraps to 255.
    type("3N");
    expect_on_screen_then("カラー = 255, 名前 = 未定義");
    type("n");
    expect_on_screen_then("カラー = 0, 名前 = 黒");
    type("\033\033");
    colors_command();
    colour_table[200] = {1, 2, 3, 4};
    ASSERT_TRUE(write_colour_table(build_file_path(user_dir, "colours.prf")));
    const std::string text = read_user_file("colours.prf");
    // Colour 200 lies beyond the sixteen named ones; the file still keeps its four values, under a
    // label for unknown colours.
    EXPECT_NE(text.find("# カラー '未知'\nV:200:0x01:0x02:0x03:0x04\n"), std::string::npos);
    EXPECT_NE(text.find("# カラー '白'\nV:1:"), std::string::npos);
}

} // namespace
