/*
 * Tests how the front end reads what lies outside the game: key events, the INI file, fonts and
 * screen sizes, bitmaps, sound lists, and text for movies and the clipboard. Much of that code
 * works on globals, above all `front_host` and the window records, so a test installs a host,
 * resets or creates the records, loads settings and then reads the records back. The host has to
 * be taken out again before it is destroyed. The bitmap tests build their files byte by byte with
 * the helpers here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/encoding.h"
#include "core/process.h"
#include "core/sound_request.h"
#include "data/front_end_names.h"
#include "platform/bitmap_file.h"
#include "platform/fonts.h"
#include "platform/front_end.h"
#include "platform/front_window.h"
#include "platform/ini_file.h"
#include "platform/menu_commands.h"
#include "platform/movie.h"
#include "platform/selection.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/special_keys.h"
#include "platform/tiles.h"
#include "support/fake_host.h"
#include "support/temporary_folder.h"
#include "term/terminal.h"

namespace {

// Modifiers are left at their defaults, so a test sets shift or alt on the result when it needs
// them.
host::KeyEvent key(int virtual_key, int scan_code, bool extended = false) {
    return {.virtual_key = virtual_key, .scan_code = scan_code, .extended = extended};
}

TEST(SpecialKeys, EncodesTriggersWithModifiersAndTheKeypadMark) {
    struct Case {
        host::KeyEvent key;
        std::optional<std::string> sequence;
        bool skips_char;
    };
    host::KeyEvent shifted_up = key(vk::up, 0x48, true);
    shifted_up.shift = true;
    host::KeyEvent alt_z = key('Z', 0x2C);
    alt_z.alt = true;
    host::KeyEvent alt_f = key('F', 0x21);
    alt_f.alt = true;
    // A sequence is 0x1F, a letter for each modifier, `x`, a `K` for the keypad, the scan code in
    // two hex digits and a carriage return. The extended flag tells twin keys apart: the up arrow
    // with it is the separate key, without it the keypad's, while the divide key has its `K` with
    // the flag set. Alt with F gives no sequence, yet its character is still to be skipped.
    const Case cases[] = {
        {shifted_up, "\x1FSx48\r", false},
        {key(vk::up, 0x48, false), "\x1FxK48\r", false},
        {key(vk::numpad_0 + 5, 0x4C), "\x1FxK4C\r", true},
        {key(vk::divide, 0x35, true), "\x1FxK35\r", true},
        {alt_z,
         "\x1F"
         "Ax2C\r",
         true},
        {alt_f, std::nullopt, true},
        {key('Z', 0x2C), std::nullopt, false},
        {key(vk::f1, 0x3B), "\x1Fx3B\r", false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(special_key_sequence(test.key), test.sequence) << test.key.virtual_key;
        // Read after the call above, which sets this global for the key just handled.
        EXPECT_EQ(skip_next_char, test.skips_char) << test.key.virtual_key;
    }
}

TEST(IniFile, ReadsNumbersAndTextAndKeepsOtherKeysWhenWritten) {
    IniFile ini = IniFile::parse("[Other]\r\nKeep=yes\r\n[term-3]\r\nvisible = 1\r\nNumCols=x12\r\n");
    // Section and key names match whatever their case, and spaces around the equals sign don't
    // count.
    EXPECT_EQ(ini.integer("Term-3", "Visible", 0), 1);
    // A value that is no number reads as 0; the fallback of 7 is for a key that isn't there, as in
    // the next line.
    EXPECT_EQ(ini.integer("Term-3", "NumCols", 7), 0);
    EXPECT_EQ(ini.integer("Term-3", "Missing", 7), 7);
    ini.set("Term-3", "Visible", 0);
    // Goes through the written text, so that the check covers what would be in the file and not
    // just the object in memory.
    const IniFile again = IniFile::parse(ini.contents());
    EXPECT_EQ(again.integer("Term-3", "Visible", 1), 0);
    EXPECT_EQ(again.text("Other", "Keep", "", 10), "yes");
    // An editor may put the mark of UTF-8 before the first section.
    EXPECT_EQ(IniFile::parse("\xEF\xBB\xBF[Grymire]\r\nSound=1\r\n").integer("Grymire", "Sound", 0), 1);
}

TEST(Settings, ASectionOfOneWindowChangesOnlyThatWindowAndSizesAreClamped) {
    set_default_window_records();
    // Both sizes of the main window are out of range: 900 columns are cut to 255 and 2 rows raised
    // to 24. Any number but 0 turns the sound on.
    load_global_settings(IniFile::parse("[Term-3]\nVisible=1\n[Term-0]\nNumCols=900\nNumRows=2\n[Grymire]\nSound=5\n"));
    EXPECT_TRUE(window_record(3).visible);
    EXPECT_FALSE(window_record(4).visible);
    EXPECT_EQ(window_record(3).font_name, "ＭＳ ゴシック");
    EXPECT_EQ(window_record(3).font_desc.height, 15);
    EXPECT_EQ(window_record(0).cols, 255);
    EXPECT_EQ(window_record(0).rows, 24);
    EXPECT_TRUE(sound_wanted);
    EXPECT_EQ(window_record(7).window_x, 0);
    EXPECT_EQ(window_record(1).window_x, 180);
    EXPECT_EQ(window_record(1).window_y, 120);
}

TEST(Settings, DamagedValuesGiveTheDefaults) {
    set_default_window_records();
    load_global_settings(IniFile::parse("[Grymire]\nGraphics=99\n\xFF\xFE\n[Term-0\nFontHgt=9\n[Term-0]\n"
                                        "FontHgt=2000000000\nFontWid=-3\nFontWgt=5000\nNumCols=-5\nNumRows=99999\n"
                                        "=7\n[Term-2]\nFontHgt=0\nNumCols=1\nNumRows=x\n"));
    // Out-of-range numbers end in one of two ways. Graphics modes and font measures fall back to
    // their defaults, so a font height of 2000000000 becomes 15. Columns and rows go to the
    // nearest limit, so -5 columns become 80 and 99999 rows become 255.
    EXPECT_EQ(graphics_mode_wanted, GraphicsMode::none);
    const front_window& main = window_record(0);
    EXPECT_EQ(main.font_desc.height, 15);
    EXPECT_EQ(main.font_desc.width, 0);
    EXPECT_EQ(main.font_desc.weight, 0);
    EXPECT_EQ(main.cols, 80);
    EXPECT_EQ(main.rows, 255);
    EXPECT_EQ(window_record(2).font_desc.height, 15);
    // A sub-window has lower limits than the main window, 20 columns and 3 rows. `NumRows=x` reads
    // as 0 and is raised to 3.
    EXPECT_EQ(window_record(2).cols, 20);
    EXPECT_EQ(window_record(2).rows, 3);
}

TEST(Settings, AFirstMainWindowTakesTwoThirdsOfTheScreensHeight) {
    struct Case {
        const char* name;
        const char* ini;
        host::Display screen;
        int font_height;
    };
    // The main window's borders are 2 pixels on each side; cells are half the font's size wide, one more high.
    const Case cases[] = {
        {"no size yet", "", {.available_width = 1600, .available_height = 960}, 25},
        {"a narrow screen holds the width", "", {.available_width = 800, .available_height = 1000}, 19},
        {"a screen too small for any", "", {.available_width = 300, .available_height = 200}, 8},
        {"a size of the player's", "[Term-0]\nFontHgt=12\n", {.available_width = 1600, .available_height = 960}, 12},
        {"a damaged size is none", "[Term-0]\nFontHgt=99999\n", {.available_width = 1600, .available_height = 960}, 25},
        {"a screen of unknown size", "", {}, 15},
    };
    for (const Case& test : cases) {
        FakeHost host;
        host.cells_follow_size = true;
        host.screen = test.screen;
        front_host = &host;
        set_default_window_records();
        load_global_settings(IniFile::parse(test.ini));
        front_window& main = window_record(main_window);
        create_window_font(main);
        // The font is made first because the fit starts from its measured cells. A size from the
        // settings counts as the player's and is left alone, unless it was out of range.
        if (!main.font_size_kept) fit_font_to_screen(main);
        EXPECT_EQ(main.font_desc.height, test.font_height) << test.name;
        EXPECT_EQ(main.font_height, test.font_height + 1) << test.name;
        // The host is local to this round, and the global must not point to it once it is gone.
        front_host = nullptr;
    }
}

TEST(Settings, AFirstMainWindowFindsItsLargestSizeInAFewFonts) {
    struct Case {
        host::Display screen;
        int font_height;
    };
    // Cells a quarter higher than their size: 24 rows of 21 pixels and their borders are 652 pixels high, of 22
    // pixels 676, more than two thirds of 1000; 80 columns of 20 pixels are 804 pixels wide.
    const Case cases[] = {
        {{.available_width = 1600, .available_height = 1000}, 21},
        {{.available_width = 800, .available_height = 1000}, 19},
    };
    for (const Case& test : cases) {
        FakeHost host;
        host.cells_follow_size = host.tall_cells = true;
        host.screen = test.screen;
        front_host = &host;
        set_default_window_records();
        front_window& main = window_record(main_window);
        fit_font_to_screen(main);
        EXPECT_EQ(main.font_desc.height, test.font_height) << test.screen.available_width;
        // The height of a cell: size 21 gives 21 * 5 / 4 + 1 = 27 pixels in whole numbers.
        EXPECT_EQ(main.font_height, test.font_height * 5 / 4 + 1) << test.screen.available_width;
        // Each try makes a font, so the search has to jump close to the answer instead of stepping
        // through the sizes.
        EXPECT_LE(host.fonts_made, 3) << test.screen.available_width;
        front_host = nullptr;
    }
}

TEST(Settings, AWindowNeverOpensLargerThanTheScreensFreeArea) {
    struct Case {
        const char* name;
        const char* ini;
        int font_height;
        int rows;
    };
    // Cells a quarter higher than their size and half as wide; the desktop's frame and the menu bar take 45 pixels
    // of the screen's 1000.
    const Case cases[] = {
        {"a size kept from an older first window stays", "[Term-0]\nFontHgt=27\n", 27, 24},
        {"rows beyond the screen go", "[Term-0]\nFontHgt=21\nNumRows=40\n", 21, 35},
        {"a font too large for the smallest window shrinks", "[Term-0]\nFontHgt=40\n", 31, 24},
    };
    for (const Case& test : cases) {
        FakeHost host;
        host.cells_follow_size = host.tall_cells = true;
        host.screen = {.available_width = 1600, .available_height = 1000};
        host.frame_extent = {2, 45};
        front_host = &host;
        set_default_window_records();
        load_global_settings(IniFile::parse(test.ini));
        front_window& main = window_record(main_window);
        set_up_window_font(main);
        EXPECT_EQ(main.font_desc.height, test.font_height) << test.name;
        EXPECT_EQ(main.rows, test.rows) << test.name;
        EXPECT_LE(main.outer_height + host.frame_extent.height, 1000) << test.name;
        EXPECT_LE(main.outer_width + host.frame_extent.width, 1600) << test.name;
        front_host = nullptr;
    }
}

TEST(FrontEnd, AStartThatFailsEndsWithCodeOne) {
    FakeHost host;
    // The call runs in a child process, so its exit doesn't end the test program.
    EXPECT_EXIT(run_front_end(host, "/nowhere/quellmire", ""), testing::ExitedWithCode(1), "");
}

TEST(FrontEnd, AFontFaceKeepsTheWholeCharactersOfItsFirstThirtyTwoBytes) {
    struct Case {
        std::string font;
        std::string face;
    };
    const std::string gothic = "ＭＳ ゴシック";
    // Wide characters count as two bytes, so the name takes 13. Two of them are 26 bytes, and the
    // next two wide letters and the space make 31; one more wide character would end at byte 33
    // and is left out whole.
    const Case cases[] = {
        {std::string(40, 'f'), std::string(32, 'f')},
        {gothic + gothic + gothic, gothic + gothic + "ＭＳ "},
        {gothic, gothic},
    };
    FakeHost host;
    front_host = &host;
    TemporaryFolder folder;
    for (const Case& each : cases) {
        ini_file_path = folder.write("q.INI", "[Term-0]\nFont=" + each.font + "\n");
        create_windows();
        // The record keeps the full name for the settings, while the description passed to the
        // desktop has the shortened face.
        EXPECT_EQ(window_record(main_window).font_name, each.font);
        EXPECT_EQ(window_record(main_window).font_desc.face, each.face) << each.font.size();
        // The font dialog writes into the same description.
        host.chosen_face = each.font;
        choose_window_font(window_record(main_window));
        EXPECT_EQ(window_record(main_window).font_desc.face, each.face) << each.font.size();
    }
    front_host = nullptr;
}

/// The windows made at start on a screen of the given size, with these settings; a font's cells grow with its
/// size.
class WindowsAtStart {
public:
    // The order counts: the host must know its screen before it is installed, and the settings
    // must be in the file before `create_windows` reads them.
    WindowsAtStart(int width, int height, std::string_view settings, host::Rect desktop = {}, int menu_bar_width = 0) {
        host_.screen = {.available_width = width, .available_height = height, .desktop = desktop};
        host_.cells_follow_size = true;
        host_.menu_width = menu_bar_width;
        front_host = &host_;
        ini_file_path = folder_.write("q.INI", settings);
        create_windows();
    }
    // Runs before the members are destroyed, so the global lets go of the host while it still
    // exists.
    ~WindowsAtStart() { front_host = nullptr; }
    // `front_host` points into this object; a copy would hold a host that isn't installed, and its
    // end would clear the pointer for both.
    WindowsAtStart(const WindowsAtStart&) = delete;
    WindowsAtStart& operator=(const WindowsAtStart&) = delete;
    FakeHost& host() { return host_; }

private:
    FakeHost host_;
    TemporaryFolder folder_;
};

TEST(FrontEnd, ASubWindowShownAtStartWithoutAPlaceOfThePlayersTakesFewerCellsButNotAKeptSize) {
    const WindowsAtStart start(1200, 800, "[Term-1]\nVisible=1\n[Term-2]\nVisible=1\nNumCols=80\n");
    const front_window& first = window_record(1);
    // Sub-window 1 has no size in the settings and may shrink to find a free place. Sub-window 2
    // names its columns, which is enough to hold it at 80 x 24.
    EXPECT_LT(first.cols * first.rows, 80 * 24) << "the screen has no clear place for all its cells";
    // The terminal has to follow the record, or the game would write to cells that the window
    // doesn't show.
    EXPECT_EQ(std::pair(window_terminals[1]->width, window_terminals[1]->height), std::pair(first.cols, first.rows));
    EXPECT_EQ(std::pair(window_record(2).cols, window_record(2).rows), std::pair(80, 24)) << "its size is the player's";
}

host::Rect outer_of(int index) {
    const front_window& record = window_record(index);
    return {record.window_x, record.window_y, record.outer_width, record.outer_height};
}

bool overlaps(const host::Rect& a, const host::Rect& b) {
    // Strict comparisons, so windows that share an edge don't overlap: one from 0 to 10 and one
    // that starts at 10 are apart.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Where the desktop puts a window kept partly off the screen: onto it, no further than it must.
host::Rect brought_onto(const host::Rect& area, host::Rect place) {
    // The place must be no larger than the area, since `std::clamp` needs its lower limit not to
    // exceed the upper. A window 644 pixels wide at x = 900 comes to 1024 - 644 = 380.
    place.x = std::clamp(place.x, area.x, area.x + area.width - place.width);
    place.y = std::clamp(place.y, area.y, area.y + area.height - place.height);
    return place;
}

bool within(const host::Rect& area, const host::Rect& place) {
    return place.x >= area.x && place.y >= area.y && place.x + place.width <= area.x + area.width &&
           place.y + place.height <= area.y + area.height;
}

// A home brought from a 2560 x 1440 screen to one of 1024 x 768 (cells of 8 x 17): sub-windows kept wholly off the
// screen come up as if shown for the first time; one kept partly on it, or on another screen of the desktop, stays
// where the player put it, for the desktop to bring onto a screen no further than it must.
TEST(FrontEnd, ASubWindowKeptWhollyOffTheScreenComesUpAsIfShownForTheFirstTime) {
    // `kept` counts the sub-windows, from the first on, that must stay where the settings put
    // them. `clear` asks for no overlap at all; without it the windows may overlap but not lie
    // exactly on one another.
    struct Case {
        const char* name;
        const char* main;
        std::pair<int, int> first;
        std::pair<int, int> second;
        bool clear;
        int kept = 0;
        host::Rect desktop = {};
    };
    // A sub-window of 80 x 24 cells is 644 x 412 pixels here. In the second case the main window's
    // 127 columns take 1020 of the screen's 1024 pixels, so no free place is left beside it.
    const Case cases[] = {
        {"both off the screen, room beside the main window",
         "NumCols=96\nPositionX=211\nPositionY=43\n",
         {1496, 43},
         {1496, 530},
         true},
        {"both off the screen at one place, no room",
         "NumCols=127\nNumRows=47\nPositionX=0\nPositionY=0\n",
         {1496, 43},
         {1600, 43},
         false},
        {"one partly on the screen", "NumCols=96\nPositionX=211\nPositionY=43\n", {900, 100}, {1496, 530}, true, 1},
        {"both on a second screen beside this one",
         "NumCols=96\nPositionX=211\nPositionY=43\n",
         {1100, 43},
         {1100, 530},
         true,
         2,
         {0, 0, 2048, 768}},
    };
    const host::Rect screen = {0, 0, 1024, 768};
    for (const Case& test : cases) {
        // The case's lines come straight after the main window's heading, because a key belongs to
        // the last section named before it.
        std::string settings = std::string("[Term-0]\nFontHgt=16\n") + test.main;
        int index = 1;
        for (const auto& [x, y] : {test.first, test.second}) {
            settings += "[Term-" + std::to_string(index++) +
                        "]\nVisible=1\nNumCols=80\nNumRows=24\nPositionX=" + std::to_string(x) +
                        "\nPositionY=" + std::to_string(y) + "\n";
        }
        const WindowsAtStart start(screen.width, screen.height, settings, test.desktop);
        for (int sub = 1; sub <= test.kept; ++sub) {
            const front_window& record = window_record(sub);
            EXPECT_EQ(std::pair(record.window_x, record.window_y), sub == 1 ? test.first : test.second) << test.name;
            EXPECT_EQ(std::pair(record.cols, record.rows), std::pair(80, 24)) << test.name;
        }
        for (int sub = test.kept + 1; sub <= 2; ++sub) {
            // These were wholly off the screen, so they get a new place and perhaps fewer cells,
            // but not below the least size of 20 x 3.
            const host::Rect place = outer_of(sub);
            const front_window& record = window_record(sub);
            EXPECT_TRUE(within(screen, place)) << test.name << ": sub-window " << sub << " at " << place.x << " "
                                               << place.y << " " << place.width << " x " << place.height;
            EXPECT_GE(record.cols, 20) << test.name;
            EXPECT_GE(record.rows, 3) << test.name;
            EXPECT_EQ(std::pair(window_terminals[sub]->width, window_terminals[sub]->height),
                      std::pair(record.cols, record.rows))
                << test.name;
            for (int other = main_window; other <= 2; ++other) {
                if (other == sub) continue;
                if (test.clear) {
                    // The other window is compared where the desktop will show it; one that is
                    // kept partly off the screen is still recorded at its old place.
                    EXPECT_FALSE(overlaps(place, brought_onto(screen, outer_of(other))))
                        << test.name << ": sub-window " << sub << " and " << other;
                } else {
                    EXPECT_NE(place, outer_of(other))
                        << test.name << ": sub-window " << sub << " exactly over " << other;
                }
            }
        }
    }
}

TEST(FrontEnd, ASubWindowNeverShownLeavesNoPlaceSizeOrFontOfThePlayersInTheSettings) {
    const WindowsAtStart start(1600, 1000, "[Term-2]\nVisible=1\n");
    save_global_settings();

    // Puts the records back to their defaults, so that the flags checked below can come only from
    // the file just saved.
    set_default_window_records();
    load_global_settings(IniFile::read(ini_file_path));
    EXPECT_FALSE(window_record(1).place_kept) << "sub-window 1 was never shown";
    EXPECT_FALSE(window_record(1).size_kept);
    EXPECT_FALSE(window_record(1).font_size_kept);
    EXPECT_TRUE(window_record(2).place_kept) << "sub-window 2 was placed when it was shown";
    EXPECT_TRUE(window_record(2).size_kept);
    EXPECT_TRUE(window_record(2).font_size_kept);
}

bool same_font(const front_window& a, const front_window& b) {
    // Compares the measured cells as well as the request, as two windows with equal requests could
    // still be drawn on different grids.
    return a.font_desc.face == b.font_desc.face && a.font_desc.height == b.font_desc.height &&
           a.font_desc.width == b.font_desc.width && a.font_desc.weight == b.font_desc.weight &&
           a.tile_width == b.tile_width && a.tile_height == b.tile_height;
}

bool clear_of(const front_window& a, const front_window& b) {
    // Apart on at least one side is enough, and touching edges count as clear.
    return a.window_x + a.outer_width <= b.window_x || b.window_x + b.outer_width <= a.window_x ||
           a.window_y + a.outer_height <= b.window_y || b.window_y + b.outer_height <= a.window_y;
}

// A sub-window reads as well as the main window beside it, whatever the screen, until the player gives it a font of
// its own; it still comes up beside the main window at the larger cells, with fewer of them where it must.
TEST(FrontEnd, ASubWindowWithoutAFontOfItsOwnTakesTheMainWindowsFontAndStillOpensInTheClear) {
    struct Case {
        int width;
        int height;
    };
    const Case screens[] = {{2560, 1440}, {1024, 768}};
    for (const Case& screen : screens) {
        const WindowsAtStart start(screen.width, screen.height,
                                   "[Term-1]\nVisible=1\n[Term-2]\nVisible=1\n[Term-3]\nFont=Own\nFontHgt=12\n");
        const front_window& main = window_record(main_window);
        // Without this the comparison below would prove nothing: with the main window at the
        // default size of 15, a sub-window that ignored it would match as well.
        ASSERT_GT(main.font_desc.height, 15) << screen.width << ": the first main window grows with the screen";
        // Window 4 is neither shown nor named in the settings and takes the main window's font all
        // the same; window 3 is left out because it has its own.
        for (const int index : {1, 2, 4}) {
            const front_window& sub = window_record(index);
            EXPECT_TRUE(same_font(sub, main)) << screen.width << ": sub-window " << index << " at "
                                              << sub.font_desc.height << " px beside " << main.font_desc.height;
        }
        EXPECT_EQ(window_record(3).font_desc.height, 12) << "a font of the settings' holds";
        EXPECT_EQ(window_record(3).font_desc.face, "Own");
        for (const int index : {1, 2}) {
            const front_window& sub = window_record(index);
            EXPECT_TRUE(clear_of(sub, main)) << screen.width << ": sub-window " << index;
            EXPECT_LE(sub.window_x + sub.outer_width, screen.width) << screen.width << ": sub-window " << index;
            EXPECT_LE(sub.window_y + sub.outer_height, screen.height) << screen.width << ": sub-window " << index;
            EXPECT_GE(sub.cols, 20) << screen.width << ": sub-window " << index;
            EXPECT_GE(sub.rows, 3) << screen.width << ": sub-window " << index;
        }
        EXPECT_TRUE(clear_of(window_record(1), window_record(2))) << screen.width;
    }
}

TEST(FrontEnd, AFontChosenForOneWindowChangesOnlyThatWindow) {
    WindowsAtStart start(1600, 1000, "[Term-1]\nVisible=1\n");
    front_window& main = window_record(main_window);
    front_window& sub = window_record(1);
    const int first_height = main.font_desc.height;
    start.host().chosen_face = "VL Gothic";
    // The two windows are moved in opposite directions from the size they share, so a description
    // used by both would show in one of the checks.
    start.host().chosen_height = first_height - 4;
    choose_window_font(main);
    EXPECT_EQ(main.font_desc.height, first_height - 4);
    EXPECT_EQ(sub.font_desc.height, first_height) << "the sub-window keeps the font it was made with";
    start.host().chosen_height = first_height + 2;
    choose_window_font(sub);
    EXPECT_EQ(sub.font_desc.height, first_height + 2);
    EXPECT_EQ(main.font_desc.height, first_height - 4);
}

TEST(FrontEnd, ASubWindowFirstShownTakesTheMainWindowsFontAsItIsThen) {
    WindowsAtStart start(1600, 1000, "");
    const front_window& main = window_record(main_window);
    start.host().chosen_face = "VL Gothic";
    start.host().chosen_height = main.font_desc.height - 4;
    // Changes the main window after the start but before the sub-window is shown. A font copied
    // when the windows were created would be 4 pixels too high.
    choose_window_font(window_record(main_window));
    handle_menu_command(menu_command::show_window + 1);
    const front_window& sub = window_record(1);
    EXPECT_TRUE(same_font(sub, main)) << sub.font_desc.height << " px beside " << main.font_desc.height;
    EXPECT_TRUE(clear_of(sub, main));
}

// Cells half the font's size wide: a menu bar 300 pixels wide needs 80 cells of 4 pixels beside the borders.
TEST(FrontEnd, AMainWindowKeptAtAFontThatCutsItsMenuBarOpensAtTheLeastThatShowsItWhole) {
    // Size 6 has cells 3 pixels wide, and 80 * 3 + 4 = 244 is less than the 300 of the menu bar.
    // Size 7 halves to 3 as well; size 8 is the first with 4, which gives 324.
    const WindowsAtStart start(1600, 1000, "[Term-0]\nFontHgt=6\n[Term-1]\nFontHgt=6\n", {}, 300);
    EXPECT_EQ(window_record(main_window).font_desc.height, 8);
    EXPECT_EQ(window_record(main_window).outer_width, 80 * 4 + 4);
    EXPECT_EQ(window_record(1).font_desc.height, 6) << "a sub-window has no menu bar";
}

TEST(FrontEnd, TheIniFileIsNamedAfterTheProgram) {
    EXPECT_EQ(ini_path_for("/g/Q.exe"), "/g/Q.INI");
    EXPECT_EQ(ini_path_for("/g/quellmire"), "/g/quellmire.INI");
    // The dot belongs to the folder, so the ending is added and nothing is cut off.
    EXPECT_EQ(ini_path_for("/g.d/q"), "/g.d/q.INI");
}

std::string little_endian(std::uint64_t value, int bytes) {
    std::string out;
    // Lowest byte first: 40 in 4 bytes becomes 28 00 00 00 in hex. Bits above the asked length are
    // dropped, and `bytes` must not pass 8, as a shift by 64 is undefined.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

/// A 2 x 2 image of 4 bits per pixel with the given colour count in its header.
std::string four_bit_bitmap(std::uint32_t colours_used, int bits = 4, std::size_t pixel_bytes = 8) {
    // The first 14 bytes are the file header and the next 40 the information header, so the colour
    // table starts at byte 54.
    std::string file = "BM" + little_endian(0, 4) + little_endian(0, 4) + little_endian(0, 4);
    file += little_endian(40, 4) + little_endian(2, 4) + little_endian(2, 4) + little_endian(1, 2) +
            little_endian(bits, 2) + little_endian(0, 4) + little_endian(0, 4) + little_endian(0, 8) +
            little_endian(colours_used, 4) + little_endian(0, 4);
    // A count of 0 in the header means the full table for the depth, here 16 entries.
    const int table = colours_used != 0 ? colours_used : 16;
    // Entries are blue, green, red and a spare byte, so entry i is the colour 0xFF0000 + i.
    for (int i = 0; i < table && i < 256; ++i) file += std::string{char(i), 0, char(0xFF), 0};
    // Each byte 0x10 holds two pixels, of colours 1 and 0. A row of two pixels is padded to 4
    // bytes, which makes 8 bytes for both rows.
    file += std::string(pixel_bytes, '\x10');
    return file;
}

/// The same image as `four_bit_bitmap(0)` with the 12-byte core header and 3-byte colour entries.
std::string four_bit_core_bitmap() {
    std::string file = "BM" + little_endian(0, 4) + little_endian(0, 4) + little_endian(0, 4);
    file +=
        little_endian(12, 4) + little_endian(2, 2) + little_endian(2, 2) + little_endian(1, 2) + little_endian(4, 2);
    for (int i = 0; i < 16; ++i) file += std::string{char(i), 0, char(0xFF)};
    return file + std::string(8, '\x10');
}

TEST(BitmapReader, ReadsTheColourTableAndRefusesTrustedSizesThatLie) {
    const auto image = decode_bitmap(four_bit_bitmap(0));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->palette.size(), 16U);
    // The first pixel has colour 1, whose entry has red 0xFF and blue 1.
    EXPECT_EQ(image->pixels.rgb[0], 0xFF0001U);
    const auto core = decode_bitmap(four_bit_core_bitmap());
    ASSERT_TRUE(core);
    EXPECT_EQ(core->palette, image->palette);
    EXPECT_EQ(core->pixels.rgb, image->pixels.rgb);
    // The longer headers of later versions keep the colour table after their own end.
    std::string longer = four_bit_bitmap(0);
    longer.replace(14, 4, little_endian(108, 4));
    // Byte 54 is where the 40-byte header ended. The 68 bytes put in there fill it up to the 108
    // now written in its size field and push the table behind it.
    longer.insert(54, std::string(108 - 40, '\0'));
    const auto later = decode_bitmap(longer);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->palette, image->palette);
    EXPECT_EQ(later->pixels.rgb, image->pixels.rgb);
    // Three hundred colours are more than 4 bits can number. The next file has 3 bytes of pixels
    // where 8 are needed.
    EXPECT_FALSE(decode_bitmap(four_bit_bitmap(300)));
    EXPECT_FALSE(decode_bitmap(four_bit_bitmap(0, 4, 3)));
    EXPECT_FALSE(decode_bitmap("BM"));
}

/// A 2 x 2 image with an information header whose fields are given.
std::string bitmap_with(std::int64_t width, std::int64_t height, int bits, std::uint32_t bits_offset,
                        std::size_t pixel_bytes) {
    std::string file = "BM" + little_endian(0, 4) + little_endian(0, 4) + little_endian(bits_offset, 4);
    // The casts keep the bit pattern of a negative number, so a height of -2 is stored as FE FF FF
    // FF. The 24 zero bytes bring the header to its 40 bytes.
    file += little_endian(40, 4) + little_endian(static_cast<std::uint32_t>(width), 4) +
            little_endian(static_cast<std::uint32_t>(height), 4) + little_endian(1, 2) + little_endian(bits, 2) +
            std::string(24, '\0');
    return file + std::string(pixel_bytes, '\x7F');
}

TEST(BitmapReader, HeadersThatLieFailTheLoad) {
    struct Case {
        const char* what;
        std::string file;
        bool loads;
    };
    // A row of two 24-bit pixels is 6 bytes padded to 8, so 16 bytes are just enough for the good
    // case. A negative height means rows from the top down, but the lowest 32-bit number has no
    // positive counterpart and can't be turned round. An offset of 4000 lies far past the 70 bytes
    // of the file.
    const Case cases[] = {
        {"a 24-bit image read from the top", bitmap_with(2, -2, 24, 0, 16), true},
        {"the lowest height", bitmap_with(2, INT32_MIN, 24, 0, 16), false},
        {"32 bits per pixel", bitmap_with(2, 2, 32, 0, 16), false},
        {"no width", bitmap_with(0, 2, 24, 0, 16), false},
        {"a width that no file holds", bitmap_with(0x7FFFFFFF, 2, 1, 0, 16), false},
        {"the bits beyond the end", bitmap_with(2, 2, 24, 4000, 16), false},
        {"a cut header", bitmap_with(2, 2, 24, 0, 0).substr(0, 30), false},
    };
    for (const Case& test : cases) EXPECT_EQ(decode_bitmap(test.file).has_value(), test.loads) << test.what;
}

/// The front end's messages go to a list instead of the desktop.
class FrontEndFiles : public ::testing::Test {
protected:
    void SetUp() override {
        front_host = &host_;
        logged.clear();
        // The lambda captures nothing and reaches the list because that is static. The list is
        // shared by the tests of this fixture, hence the clearing before it.
        log_hook = [](std::string_view text) { logged.emplace_back(text); };
    }
    void TearDown() override {
        // Done while the fixture's host still exists. The settings that follow are globals too,
        // and a test that turned on tiles, sound or wallpaper would otherwise hand them to the
        // next.
        front_host = nullptr;
        log_hook = nullptr;
        graf_dir.clear();
        sound_dir.clear();
        graf_name = "ascii";
        wallpaper_on = false;
        wallpaper_file = default_wallpaper_file;
        graphics_mode_wanted = GraphicsMode::none;
        sound_active = false;
        sound_files = {};
    }

    static inline std::vector<std::string> logged;
    FakeHost host_;
    TemporaryFolder folder_;
};

TEST_F(FrontEndFiles, MissingPicturesGiveTheirMessagesAndLeaveTheSettingOff) {
    graf_dir = folder_.path();
    graphics_mode_wanted = GraphicsMode::new_tiles;
    EXPECT_FALSE(load_tile_bitmaps());
    EXPECT_EQ(graf_name, "new") << "the name changes when the load begins";
    ASSERT_EQ(host_.boxes.size(), 1U);
    EXPECT_TRUE(host_.boxes[0].starts_with("Can't open file"));
    EXPECT_EQ(logged, std::vector<std::string>{"ビットマップ '16X16.BMP' を読み込めません。"});

    // Now the sheet can be read, with 32 * 32 * 3 bytes of pixels, so the load gets as far as the
    // mask and fails there with another message.
    folder_.write("16X16.BMP", bitmap_with(32, 32, 24, 0, 32 * 32 * 3));
    folder_.write("mask.bmp", "BM broken");
    logged.clear();
    EXPECT_FALSE(load_tile_bitmaps());
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_TRUE(logged[0].starts_with("Cannot read bitmap file")) << logged[0];

    logged.clear();
    host_.boxes.clear();
    wallpaper_on = true;
    // Three bytes are too few for a header, so the file is found but can't be decoded, and the
    // setting goes off.
    wallpaper_file = folder_.write("bg.bmp", "BM\x01");
    EXPECT_FALSE(load_wallpaper());
    EXPECT_FALSE(wallpaper_on);
    EXPECT_TRUE(host_.boxes.empty()) << "the wallpaper is read quietly";
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_TRUE(logged[0].starts_with("壁紙用ビットマップ"));
}

TEST_F(FrontEndFiles, ASmallWallpaperTakesFewCopiesToCoverAWindow) {
    // Two pixels, red and green, in a row padded to four bytes.
    wallpaper_file =
        folder_.write("bg.bmp", bitmap_with(2, 1, 24, 0, 0) + std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8));
    wallpaper_on = true;
    ASSERT_TRUE(load_wallpaper());
    const host::Pixels& picture = host_.added_images.back();
    EXPECT_EQ(picture.width % 2, 0) << "whole copies of the file's picture";
    // The bytes are stored blue, green, red, so the file's two pixels are red and then green. An
    // even width makes the last pixel of a row green and the one before it red, on the first row
    // as on the last.
    EXPECT_EQ(picture.rgb[picture.width - 1], 0x00FF00U);
    EXPECT_EQ(picture.rgb[picture.rgb.size() - 2], 0xFF0000U);
    draw_wallpaper(0, {3, 5, 1280, 800});
    // Copies of the 2 x 1 picture itself would number 512000 for 1280 x 800 pixels; the limit
    // holds only if the loaded picture was enlarged first.
    EXPECT_LE(host_.image_targets.size(), 40U);
    EXPECT_EQ(host_.image_targets.front().x, 3);
}

TEST_F(FrontEndFiles, TheSoundListKeepsOnlyFilesOfTheSoundFolder) {
    sound_dir = folder_.path();
    for (const char* name : {"a.wav", "b.wav", "c.wav", "d.wav", "e.wav", "f.wav", "g.wav", "h.wav", "i.wav"}) {
        folder_.write(name, "RIFF");
    }
    folder_.write("sound.cfg", "[Sound]\nhit = missing.wav a.wav\nmiss=../a.wav b.wav\n"
                               "drop = a.wav b.wav c.wav d.wav e.wav f.wav g.wav h.wav i.wav\n\xFF\x01\n[Sound\n"
                               "kill=b.wav\n");
    load_sound_config();
    // Switched on after the list is loaded, so that the calls below are answered from the list and
    // not by the setting. They return 0 for a sound played and 1 for none.
    sound_active = true;
    // `a.wav` comes second in the list and exists, but it is not used in place of the missing
    // first file.
    EXPECT_EQ(play_sound_file(1), 1) << "a missing first file silences the sound";
    EXPECT_EQ(sound_files[2][0], "") << "a name that leaves the folder";
    EXPECT_EQ(sound_files[2][1], "b.wav");
    // The entry names nine files and there is room for eight, so index 7 is the last and `i.wav`
    // is dropped.
    EXPECT_EQ(sound_files[4][7], "h.wav");
    EXPECT_EQ(play_sound_file(4), 0);
    // Numbers outside the table, above or below, must be turned away before they are used as an
    // index.
    EXPECT_EQ(play_sound_file(66), 1);
    EXPECT_EQ(play_sound_file(-1), 1);
}

TEST(Movie, TextRunsBecomeRecordsOfTheirKind) {
    using namespace std::string_literals;
    // Column and row are stored with one added, so (10, 5) becomes 0x0B and 0x06. The `s` suffix
    // keeps the zero byte that ends a record, and the literal is split so that `A` isn't read as
    // part of the escape.
    EXPECT_EQ(movie_text_records(10, 5, Colour::white, "A"), "s\x0B\x06\x01"
                                                             "A\0"s);
    EXPECT_EQ(movie_text_records(0, 23, Colour::white, std::string(40, ' ')), "n\x01\x18\x28\x01 \0"s);
    EXPECT_TRUE(movie_text_records(0, 0, Colour::white, "ab").starts_with("t"));
    const std::string long_run = movie_text_records(0, 0, Colour::white, std::string(200, '#'));
    // A length goes up to 127, so 200 equal characters take two records: 127 from column 1 and 73,
    // which is 0x49, from column 128, which is 0x80.
    EXPECT_EQ(long_run, "n\x01\x01\x7F\x01#\0"s + "n\x80\x01\x49\x01#\0"s);
    EXPECT_EQ(movie_text_records(2, 3, Colour::dark, "xy"), "w\x03\x04\x02\0"s);
    const std::string japanese = movie_text_records(0, 0, Colour::white, "表示");
    // The text of a `t` record starts at byte 5, after the letter, column, row, length and colour.
    // It is stored as EUC and has to be converted before it can be compared.
    EXPECT_EQ(convert_euc_to_sjis(japanese.substr(5, 4)), "表示");
}

TEST(Selection, CopiesWholeCharactersOnly) {
    terminal term;
    // Row 2 is never written, as the cells are that a larger window adds.
    term_create(term, 16, 3, 20);
    const std::string row = "abc表示xyz";
    for (std::size_t i = 0; i < row.size(); ++i) {
        TermCell& cell = term.screen_buffer.at(static_cast<int>(i), 0);
        cell.character = static_cast<std::uint8_t>(row[i]);
        cell.attr = 1;
    }
    for (TermCell& cell : term.screen_buffer.rows[1]) cell.character = ' ';
    // The two characters at columns 3-6: mark their halves as the terminal does.
    term.screen_buffer.at(3, 0).attr |= TermCell::first_half_bit;
    term.screen_buffer.at(4, 0).attr |= TermCell::second_half_bit;
    term.screen_buffer.at(5, 0).attr |= TermCell::first_half_bit;
    term.screen_buffer.at(6, 0).attr |= TermCell::second_half_bit;
    // Column 4 is the second half of a character whose first half is not selected, so it becomes a
    // space; columns 5 and 6 hold a whole one and are copied.
    EXPECT_EQ(selection_text(term, {4, 0}, {7, 0}), " " + row.substr(5, 2) + "x");
    EXPECT_EQ(selection_text(term, {0, 0}, {3, 0}), "abc ");
    // The selection is a rectangle, columns 0 and 1 of both rows. With more than one row each ends
    // in a line break, the last one too, while a single row has none.
    EXPECT_EQ(selection_text(term, {0, 0}, {1, 1}), "ab\r\n  \r\n");
    // The corners may come in either order: this one starts at the bottom left and ends at the top
    // right.
    EXPECT_EQ(selection_text(term, {0, 2}, {2, 0}), "abc\r\n   \r\n   \r\n") << "a cell without a character is a space";
}

TEST(Sound, WordsAreSplitAtWhiteSpaceUpToEight) {
    // Nine words go in and the ninth is dropped; leading blanks don't make an empty first word.
    EXPECT_EQ(split_whitespace_words("  a.wav\tb.wav c d e f g h i").size(), 8U);
    EXPECT_EQ(split_whitespace_words("  a.wav\tb.wav ")[1], "b.wav");
    // The sound tests above play by number and rely on these places in the table.
    EXPECT_EQ(sound_name_table[1], "hit");
    EXPECT_EQ(sound_name_table[65], "glass");
}

} // namespace
