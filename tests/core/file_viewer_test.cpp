/*
 * Drives the text viewer, its reports, its markup and the random line reader through a test
 * terminal. Keys and screen checks are queued before the viewer opens, in the order in which it
 * will meet them. The fixture points the help, user and data folders at one temporary folder, so
 * links, copies and temporary files all land there.
 */
#include "core/file_viewer.h"

#include <set>

#include "core/directories.h"
#include "core/game_hooks.h"
#include "core/random.h"
#include "core/random_line.h"
#include "support/temporary_folder.h"
#include "support/terminal_test.h"

namespace {

class FileViewerTest : public TerminalTest {
protected:
    FileViewerTest() {
        std::string text;
        for (int i = 0; i < 45; ++i) text += format_text(i == 7 ? "***** <seven>\nLine %d\n" : "Line %d\n", i);
        folder.write("long", text);
    }

    // Declared before the scoped values, which take its path when they are constructed and are
    // destroyed before it.
    TemporaryFolder folder;
    ScopedValue<std::string> help{help_dir, folder.path()};
    ScopedValue<std::string> user{user_dir, folder.path()};
    ScopedValue<std::string> files{file_dir, folder.path()};
    ScopedValue<GameHooks> hooks{game_hooks, {.player_name = [] { return std::string("名"); }}};
};

TEST_F(FileViewerTest, KeysMoveThroughTheFile) {
    const struct {
        std::string_view name;
        int start;
        std::string_view keys;
        int top;
    } cases[] = {
        {"long", 0, " \r8", 20},           {"long", 0, "   -", 5},        {"long", last_page, "", 25},
        {"long", last_page, " ", 5},       {"long#seven", 0, "", 7},      {"long#none", 3, "", 3},
        {"long", 0, "#12\r", 12},          {"long", 0, "/LINE 4\r", 4},   {"long", 0, "/line 4\r/\r", 40},
        {"long", 0, "/line 4\r/\033", 40}, {"long", 0, "=ine\r/\033", 0}, {"long", 9, "/nowhere\r", 9},
    };
    for (const auto& test : cases) {
        type(test.keys);
        expect_row_then(0, format_text("[ヘルプ・ファイル'long', %d/45]", test.top));
        expect_row_then(2, format_text("Line %d", test.top));
        type("\033");
        EXPECT_TRUE(show_text_file(false, test.name, std::nullopt, test.start));
    }
}

TEST_F(FileViewerTest, LinksNestAndQuitClosesEveryViewer) {
    folder.write("menu", "***** [a] long#seven\n***** [b] ../long\nMenu\n");
    type("a");
    expect_row_then(0, "[Quellmire 0.2.0, ヘルプ・ファイル'long', 7/45]");
    type("<");
    expect_row_then(23, "[キー:(?)ヘルプ (ESC)終了]");
    type("b");
    expect_row_then(0, "'../long'をオープンできません。-続く-");
    // Space dismisses the message, a opens the linked file again, and q closes both viewers, which
    // the false result reports.
    type(" aq");
    EXPECT_FALSE(show_text_file(true, "menu"));
}

TEST_F(FileViewerTest, ACopyNeverReplacesTheViewedFile) {
    const std::string path = folder.write("diary", "***** <a>\nText\n");
    // The second name is another spelling of the viewed file's own path, so comparing the names as
    // text would not catch it.
    type("|copy\r|./diary\r");
    EXPECT_TRUE(show_text_file(false, path, "日記"));
    EXPECT_EQ(row(0), "ファイルを開けません。");
    EXPECT_EQ(folder.read("copy"), "名: 日記\n\n\n***** <a>\nText\n");
    EXPECT_EQ(folder.read("diary"), "***** <a>\nText\n");
}

TEST_F(FileViewerTest, AReportLeavesNoFileBehind) {
    expect_row_then(2, "3体");
    type("\033");
    show_report("報告", [](File& file) { file.print("%d体\n", 3); });
    // The one entry left is the fixture's own file.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.path())), 1);

    user_dir = folder.path_of("missing");
    expect_on_screen_then("一時ファイル");
    type("  ");
    // Without a temporary file the callback must not run at all.
    show_report("報告", [](File&) { FAIL(); });
}

TEST_F(FileViewerTest, MarkupAndHighlightsColourALine) {
    // The second byte of ポ is the end character.
    draw_marked_up_line("a[[[[r|ポXyb|c[[[[?", 3, "xy");
    EXPECT_EQ(row(3), "aポXybc[[[[?");
    std::string colours;
    for (int x = 0; x < 8; ++x) colours += colour_letters[static_cast<int>(term_read_cell(x, 3)->colour())];
    // One letter for each cell: the wide character takes two red ones, the highlight overrides red
    // for Xy whatever its case, and b is red again. The last mark has no end character and stays
    // plain text.
    EXPECT_EQ(colours, "wrryyrww");
}

TEST_F(FileViewerTest, RandomLinesComeFromTheMatchingSection) {
    const SimpleRandomMode seeded(1);
    game_hooks.species_can_be_female = [](int species) { return species == 9; };
    folder.write("lines",
                 "N:5\nN:6\n# comment\nNo\nYes\n\nN:F\nShe\n\nN:7\n#\n\nN:DEFAULT\nNever\n\nN:0\nあ\nb\n\nN: \n");

    // Entries 5 and 6 share one section. "No" begins like a header but has no colon, so it counts
    // as text, and the comment line must not turn up in forty draws.
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) seen.insert(random_line_from_file("lines", 5).value());
    EXPECT_EQ(seen, (std::set<std::string>{"No", "Yes"}));
    // Species 9 has no section of its own and gets the female one through the hook.
    EXPECT_EQ(random_line_from_file("lines", 9), "She");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(random_japanese_line_from_file("lines"), "あ");
    EXPECT_EQ(random_line_from_file("lines", 7), std::nullopt);
    EXPECT_EQ(random_line_from_file("missing"), std::nullopt);
    EXPECT_EQ(random_line_from_file("lines", 1), std::nullopt);
    EXPECT_EQ(row(0), "Error in line 20 of lines!");
}

} // namespace
