/*
 * Takes pictures of the terminal as text, which can be loaded back, and as HTML, then compares the
 * files written in the user folder. The tests answer the photo command's question (y for text, h
 * for HTML, n for neither) or call html_screen_dump with a path of their own. An htmldump.prf in
 * the user folder supplies the page's header and footer, so the tests of the page's frame remove,
 * replace or keep that file first.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "core/colour.h"
#include "core/directories.h"
#include "core/format.h"
#include "core/path.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "support/game_test.h"
#include "term/screen.h"
#include "ui/screen_photo.h"

namespace {

class ScreenPhoto : public GameTest {
protected:
    // Row 1 holds the characters that HTML has to escape. Row 2 holds the same character, 0x7f,
    // under three attributes, of which the last two share a colour.
    static void paint_screen() {
        term_clear_all();
        put_text_at(0, 1, Colour::light_red, "赤い<字>&");
        term_set_cell(0, 2, Colour::white, '\x7f');
        term_set_cell(1, 2, Colour::light_white, '\x7f');
        // Colour 9 as well, but not the attribute 9.
        term_set_cell(2, 2, 0x89, '\x7f');
    }
};

TEST_F(ScreenPhoto, ATextPhotoComesBackWithItsColours) {
    paint_screen();
    answer_in_turn({"y"});
    save_screen_photo_command(player);
    const std::string photo = read_user_file("dump.txt");
    EXPECT_NE(photo.find("赤い<字>&"), std::string::npos);
    // The colours follow as rows of letters, one for each screen column: four columns for the
    // first two characters, then 1 + 2 + 1 + 1 for the rest, which makes nine R.
    EXPECT_NE(photo.find("\nRRRRRRRRR"), std::string::npos);
    term_clear_all();
    std::string shown;
    // The row is read from inside the command, while it waits for the key that ends the display;
    // the screen was cleared before, so the text can only come from the file.
    screen.add_action([this, &shown] { shown = row(1); });
    type(" ");
    load_screen_photo_command();
    EXPECT_TRUE(shown.starts_with("赤い<字>&"));
}

TEST_F(ScreenPhoto, APhotoWithoutItsColoursIsShownInWhite) {
    // The file has text rows but no colour rows. The temporary stream closes at the end of the
    // statement, so the file is complete before the command reads it.
    std::ofstream(build_file_path(user_dir, "dump.txt")) << "top\nabc\n";
    TermCell cell;
    screen.add_action([&cell] { cell = *term_read_cell(0, 1); });
    type(" ");
    load_screen_photo_command();
    EXPECT_EQ(cell.character, 'a');
    EXPECT_EQ(cell.colour(), Colour::white);
}

TEST_F(ScreenPhoto, TheHtmlDumpTagsEachChangeOfColourOnce) {
    // Without the template the dump falls back on its built-in header and footer.
    std::filesystem::remove(build_file_path(user_dir, "htmldump.prf"));
    term_clear_all();
    const std::string path = build_file_path(user_dir, "plain.html");
    html_screen_dump(path, false);
    const std::string plain = read_user_file("plain.html");
    // A cleared screen has one colour throughout, so a single pair of tags encloses it.
    EXPECT_EQ(occurrences(plain, "<font"), 1);
    EXPECT_EQ(occurrences(plain, "</font>"), 1);
    EXPECT_TRUE(plain.starts_with("<html>\n<body text=\"#ffffff\" bgcolor=\"#000000\">\n<pre><font color="));
    EXPECT_TRUE(plain.ends_with("</font></pre>\n</body>\n</html>\n\n"));

    paint_screen();
    html_screen_dump(path, false);
    const std::string painted = read_user_file("plain.html");
    EXPECT_NE(painted.find("&lt;字&gt;&amp;"), std::string::npos);
    // The first cell, white, becomes # and its tag closes before the next colour opens.
    EXPECT_NE(painted.find("#</font><font color=\"#"), std::string::npos);
    // The other two cells share one tag because their colour is the same, yet become % and #
    // because their attributes differ.
    EXPECT_NE(painted.find(">%#</font>"), std::string::npos);
}

TEST_F(ScreenPhoto, ATemplateGivesTheHeaderAndFooter) {
    // Only the lines between the START and END markers are copied, so the first line must not
    // reach the page.
    std::ofstream(build_file_path(user_dir, "htmldump.prf"))
        << "ignored\nHEADER_START:\n<head>\nHEADER_END:\nFOOTER_START:\n<foot>\nFOOTER_END:\n";
    html_screen_dump(build_file_path(user_dir, "t.html"), false);
    const std::string text = read_user_file("t.html");
    EXPECT_TRUE(text.starts_with("<head>\n<font"));
    EXPECT_TRUE(text.ends_with("</font><foot>\n\n"));
}

TEST_F(ScreenPhoto, TheShippedPageNamesTheCharacterSetOfThePhoto) {
    html_screen_dump(build_file_path(user_dir, "shipped.html"), false);
    const std::string text = read_user_file("shipped.html");
    EXPECT_TRUE(text.starts_with("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"Shift_JIS\">\n"));
    EXPECT_TRUE(text.ends_with("</font></pre>\n</body>\n</html>\n\n"));
}

TEST_F(ScreenPhoto, AnHtmlPhotoIsWrittenInTheUserFolderUnderTheNameAsTyped) {
    answer_in_turn({"h", "dora\r"});
    save_screen_photo_command(player);
    EXPECT_EQ(trim_text(last_question[0]), "ファイル名:");
    EXPECT_TRUE(read_user_file("dora").starts_with("<!DOCTYPE html>"));
    // No extension is added to the typed name.
    EXPECT_FALSE(std::filesystem::exists(build_file_path(user_dir, "dora.html")));
    EXPECT_TRUE(said("画面(記念撮影)をファイルに書き出しました。"));
}

TEST_F(ScreenPhoto, AnHtmlPhotoThatCannotBeWrittenNamesWhereItWasToGo) {
    const std::string outside = build_file_path(user_dir, "../outside.html");
    // The empty name leads to the folder itself, which cannot be opened as a file; the other leads
    // out of the user folder.
    for (const std::string name : {"", "../outside.html"}) {
        SCOPED_TRACE(name);
        answer_in_turn({"h", name + "\r"});
        save_screen_photo_command(player);
        EXPECT_TRUE(
            said(format_text("ファイル %s を開けませんでした。", path_as_text(build_file_path(user_dir, name)))));
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST_F(ScreenPhoto, TilesComeBackWhenThePhotoCannotBeWritten) {
    // A directory of that name makes opening the file fail, which takes the command down its error
    // path.
    std::filesystem::create_directory(build_file_path(user_dir, "dump.txt"));
    graphics_mode_active = true;
    answer_in_turn({"y"});
    save_screen_photo_command(player);
    EXPECT_TRUE(graphics_mode_active);
    EXPECT_TRUE(said("を開けませんでした。"));
    // The flag is global, so it is put back for the tests that follow.
    graphics_mode_active = false;
}

TEST_F(ScreenPhoto, NoWritesNothing) {
    answer_in_turn({"n"});
    save_screen_photo_command(player);
    EXPECT_FALSE(std::filesystem::exists(build_file_path(user_dir, "dump.txt")));
}

} // namespace
