/*
 * Checks how the game writes its settings to preference files and how the macro and colour menus
 * use them. A dump goes into a marked block of a file, and a later dump with the same mark takes
 * the place of the earlier one, leaving the user's own lines alone. The tests share one path in
 * the user directory, write or dump to it and read the whole text back. Menus are driven by
 * answers queued before the menu is opened.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/directories.h"
#include "core/format.h"
#include "core/keymaps.h"
#include "core/macros.h"
#include "core/message_log.h"
#include "core/path.h"
#include "model/options.h"
#include "support/game_test.h"
#include "ui/auto_dump.h"
#include "ui/macro_menu.h"
#include "ui/visuals_menu.h"

namespace {

class AutoDump : public GameTest {
protected:
    std::string path = build_file_path(user_dir, "test.prf");

    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next step opens it.
    void write_file(const std::string& text) { std::ofstream(path) << text; }
    std::string read_file() const {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    void dump(std::string_view mark, std::string_view line) {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(open_auto_dump(path, mark));
        auto_dump_printf("%s\n", line);
        close_auto_dump();
    }
};

TEST_F(AutoDump, SavingAgainReplacesTheBlockAndKeepsTheRest) {
    write_file("# mine\n");
    dump("Colors", "V:1:first");
    dump("Keymap Dump", "A:x");
    dump("Colors", "V:1:second");
    const std::string text = read_file();
    // The mark stands in both the begin and the end line, so two occurrences mean a single block.
    EXPECT_EQ(occurrences(text, "== Colors =="), 2);
    EXPECT_EQ(text.find("first"), std::string::npos);
    EXPECT_TRUE(text.starts_with("# mine\n"));
    // The new block is added at the end and not where the old one stood, so it now follows the
    // keymap block.
    EXPECT_LT(text.find("A:x"), text.find("second"));
    EXPECT_NE(text.find("# ^^^^^^^== Colors ==^^^^^^^ (5)"), std::string::npos);
}

TEST_F(AutoDump, ADamagedBlockKeepsItsLinesButNotItsBeginMark) {
    dump("Colors", "V:1:old");
    std::string text = read_file();
    // With 9 in place of 5 the end mark no longer fits its block. The old line is then kept as
    // ordinary text, and the one begin mark left is that of the new block.
    text.replace(text.find("(5)"), 3, "(9)");
    write_file(text);
    dump("Colors", "V:1:new");
    text = read_file();
    EXPECT_NE(text.find("V:1:old"), std::string::npos);
    EXPECT_EQ(occurrences(text, "# vvvvvvv== Colors"), 1);
}

TEST_F(AutoDump, KeymapsAreWrittenForTheCurrentKeySet) {
    rogue_like_commands = true;
    current_keymap()['K'] = "k";
    ASSERT_EQ(dump_keymaps("test.prf"), 0);
    EXPECT_NE(read_file().find("A:k\nC:1:K\n"), std::string::npos);
}

TEST_F(AutoDump, TheMenuKeepsTheKeySetThatItOpenedWith) {
    rogue_like_commands = false;
    write_file("Y:rogue_like_commands\n");
    keymap_table[standard_keymap_mode]['K'].reset();
    keymap_table[roguelike_keymap_mode]['K'].reset();
    // Answer 1 loads the file, which turns rogue_like_commands on while the menu is open. Answer 8
    // then binds K to x, and that must still go into the standard set.
    answer_in_turn({"1", "test.prf\r", "8", "K", "x\r", "\033"});
    macro_command();
    EXPECT_TRUE(rogue_like_commands);
    EXPECT_EQ(keymap_table[standard_keymap_mode]['K'], "x");
    EXPECT_FALSE(keymap_table[roguelike_keymap_mode]['K']);
}

TEST_F(AutoDump, ARemovedMacroStandsForItself) {
    answer_in_turn({"5", "Q", "\033"});
    macro_command();
    // The macro stays in the table with its own pattern as its action, so the lookup still finds
    // an entry.
    ASSERT_NE(find_macro_by_pattern("Q"), nullptr);
    EXPECT_EQ(find_macro_by_pattern("Q")->action, "Q");
}

TEST_F(AutoDump, AFileRefusedForItsNameIsNamedAsOneThatCannotBeOpened) {
    // A repeated message is logged once with its count after it.
    const auto said_last_of = [](std::string_view name) {
        return get_recent_message(0).starts_with(
            format_text("%s を開くことができませんでした。", path_as_text(build_file_path(user_dir, name))));
    };
    for (const std::string name : {"", "../outside.prf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dump_macros(name), -1);
        EXPECT_TRUE(said_last_of(name));
        EXPECT_EQ(dump_keymaps(name), -1);
        EXPECT_TRUE(said_last_of(name));
    }
    answer_in_turn({"2", "../colours.prf\r", "\033"});
    colors_command();
    EXPECT_TRUE(said_last_of("../colours.prf"));
    EXPECT_FALSE(std::filesystem::exists(build_file_path(user_dir, "../colours.prf")));
}

} // namespace
