/*
 * Checks which colours and palettes the front end uses on true-colour, palette-based and
 * sixteen-colour screens, and when the screen saver closes. A test describes a screen to the fake
 * host, has the display kind read from it, and then builds a palette or loads tiles. The host
 * keeps the palettes, selections and deletions it was asked for, and the tests compare those
 * lists. Bitmaps are made in memory and written to a temporary folder, so the number of tile
 * colours can be chosen exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/colour.h"
#include "core/process.h"
#include "data/front_end_names.h"
#include "platform/drawing.h"
#include "platform/front_requests.h"
#include "platform/front_window.h"
#include "platform/palette.h"
#include "platform/screen_saver.h"
#include "platform/tiles.h"
#include "platform/window_events.h"
#include "platform/window_fixture.h"
#include "term/terminal.h"

namespace {

// Gives the lowest byte first: little_endian(40, 4) is 28 00 00 00 in hexadecimal. The shift binds
// tighter than the mask, so each byte is moved down before it is cut out.
std::string little_endian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

/// An 8 x 8 image of 8 bits per pixel with a colour table of `colours` grey entries.
std::string eight_bit_bitmap(std::uint32_t colours) {
    // The file header takes 14 bytes: the two letters and three fields of four bytes, left at
    // zero.
    std::string file = "BM" + little_endian(0, 4) + little_endian(0, 4) + little_endian(0, 4);
    // The info header is 40 bytes long, as its first field says: width and height 8, one plane, 8
    // bits per pixel, and the size of the colour table near its end.
    file += little_endian(40, 4) + little_endian(8, 4) + little_endian(8, 4) + little_endian(1, 2) +
            little_endian(8, 2) + little_endian(0, 4) + little_endian(0, 4) + little_endian(0, 8) +
            little_endian(colours, 4) + little_endian(0, 4);
    // Entry i is grey level i in four bytes, the last of them unused, so a test can recognise an
    // entry by its number.
    for (std::uint32_t i = 0; i < colours; ++i) file += std::string{char(i), char(i), char(i), 0};
    // There are 64 pixels of one byte each; rows of 8 bytes are already a multiple of four and
    // need no padding.
    return file + std::string(64, '\0');
}

/// The windows on screens of every kind.
class ScreenColours : public FrontEndWindows {
protected:
    void SetUp() override {
        FrontEndWindows::SetUp();
        // The tile loader looks in this directory, so it finds the bitmap a test has written and
        // no installed one.
        graf_dir = folder_.path();
    }
    void TearDown() override {
        FrontEndWindows::TearDown();
        graf_dir.clear();
        graf_name = "ascii";
        graphics_mode_wanted = GraphicsMode::none;
        loaded_tiles.reset();
        game_palette.reset();
        sixteen_colour_display = palette_display = false;
        screensaver_window = false;
        win16_colour_index = standard_colour_places;
        for (int i = 0; i < colour_count; ++i) colour_table[i].simple_index = static_cast<std::uint8_t>(i);
    }

    void use_screen(host::Display screen) {
        // The host's screen has to be set first, because read_display_kind takes the kind from it.
        host_.screen = screen;
        read_display_kind();
    }

    WindowEvents events_;
};

TEST_F(ScreenColours, ATrueColourScreenHasNoPaletteToBuild) {
    use_screen({.bits_per_pixel = 24, .palette_based = false});
    // Having nothing to build counts as success, and a later palette change selects nothing
    // either.
    EXPECT_TRUE(create_palette());
    EXPECT_TRUE(host_.palettes.empty());
    EXPECT_FALSE(game_palette);
    events_.palette_changed(main_window);
    EXPECT_TRUE(host_.selections.empty());
    EXPECT_EQ(text_colour(Colour::yellow), (host::Rgb{0xFF, 0xFF, 0x00}));
}

TEST_F(ScreenColours, APaletteScreenTakesTheTilesColoursAndTheGameColours) {
    use_screen({.bits_per_pixel = 8, .palette_based = true});
    ASSERT_TRUE(create_palette());
    ASSERT_EQ(host_.palettes.size(), 1U);
    EXPECT_EQ(host_.palettes[0].size(), 16U) << "without tiles only the game's sixteen";
    // There is one selection for each of the eight windows, the main window first.
    ASSERT_EQ(host_.selections.size(), 8U);
    EXPECT_TRUE(host_.selections[0].realized) << "the main window maps the palette";
    EXPECT_EQ(host_.selections[0].window, main_window);
    EXPECT_FALSE(host_.selections[7].realized) << "the sub-windows only draw with it";

    folder_.write("8X8.BMP", eight_bit_bitmap(40));
    graphics_mode_wanted = GraphicsMode::old_tiles;
    // Loading tiles builds a new palette: 40 colours from the bitmap and then the game's 16 make
    // 56.
    ASSERT_TRUE(load_tile_bitmaps());
    ASSERT_EQ(host_.palettes.size(), 2U);
    EXPECT_EQ(host_.palettes[1].size(), 56U);
    EXPECT_EQ(host_.palettes[1][39], (host::Rgb{39, 39, 39}));
    // The game's colours follow those of the tiles, so yellow, number 11, is entry 40 + 11 = 51.
    EXPECT_EQ(host_.palettes[1][40 + 11], (host::Rgb{0xFF, 0xFF, 0x00}));
    EXPECT_EQ(host_.deleted_palettes, std::vector<host::PaletteId>{0}) << "the old palette is let go";
    EXPECT_EQ(game_palette, 1);

    // Another program took the screen's colours: the window maps its palette again.
    host_.selections.clear();
    events_.palette_changed(3);
    ASSERT_EQ(host_.selections.size(), 1U);
    EXPECT_EQ(host_.selections[0].window, 3);
    EXPECT_TRUE(host_.selections[0].realized);

    // Colours & 15: the palette holds only the first sixteen.
    EXPECT_EQ(text_colour(static_cast<Colour>(16 + 11)), (host::Rgb{0xFF, 0xFF, 0x00}));
}

TEST_F(ScreenColours, TilesWithTooManyColoursLeaveGraphicsOff) {
    use_screen({.bits_per_pixel = 8, .palette_based = true});
    // 221 tile colours are one too many; 220, tried below, is the largest number that still loads.
    folder_.write("8X8.BMP", eight_bit_bitmap(221));
    graphics_mode_wanted = GraphicsMode::old_tiles;
    EXPECT_FALSE(load_tile_bitmaps());
    EXPECT_EQ(logged, (std::vector<std::string>{"画面を16ビットか24ビットカラーモードにして下さい。",
                                                "パレットを実現できません！"}));
    EXPECT_TRUE(host_.palettes.empty());

    // The messages of the refused attempt must go, or the check for an empty log below would fail.
    logged.clear();
    folder_.write("8X8.BMP", eight_bit_bitmap(220));
    EXPECT_TRUE(load_tile_bitmaps());
    EXPECT_TRUE(logged.empty());
}

TEST_F(ScreenColours, APaletteThatMapsNothingEndsTheProgram) {
    use_screen({.bits_per_pixel = 8, .palette_based = true});
    // The palette can be created, but the host reports that none of its entries were mapped.
    host_.mapped_entries = 0;
    try {
        create_palette();
        // Reached only if create_palette returns; the quit is expected to arrive as an exception.
        FAIL() << "the program went on";
    } catch (const FrontEndQuit& end) {
        EXPECT_EQ(end.text, "パレットをシステムエントリにマップできません！");
    }
}

TEST_F(ScreenColours, ASixteenColourScreenDrawsWithTheStandardColours) {
    use_screen({.bits_per_pixel = 4, .palette_based = false});
    store_sixteen_colour_indexes();
    EXPECT_EQ(colour_table[3].simple_index, 12) << "orange stands in as light red";
    EXPECT_EQ(text_colour(Colour::white), (host::Rgb{0xC0, 0xC0, 0xC0}));
    EXPECT_EQ(text_colour(Colour::orange), (host::Rgb{0xFF, 0x00, 0x00}));
    EXPECT_EQ(text_colour(Colour::blue), (host::Rgb{0x00, 0x00, 0x80}));

    // A colour line of a preference file changes the stand-in at the next settings request.
    colour_table[3].simple_index = 14;
    react_to_settings();
    EXPECT_EQ(text_colour(Colour::orange), (host::Rgb{0xFF, 0xFF, 0x00}));
}

TEST_F(ScreenColours, TheScreenSaverGoesAtAKeyAClickOrAWiderMove) {
    using host::SaverInput;
    toggle_screen_saver();
    ASSERT_TRUE(host_.saver_shown);
    screen_saver_event(SaverInput::pointer_moved, 500, 500);
    screen_saver_event(SaverInput::pointer_moved, 540, 460);
    EXPECT_TRUE(host_.saver_shown) << "40 pixels are not enough";
    // Column 581 is 41 from the last position and 81 from the first, so the move is wider than 40
    // whichever of them it is measured from.
    screen_saver_event(SaverInput::pointer_moved, 581, 460);
    EXPECT_FALSE(host_.saver_shown);
    EXPECT_FALSE(screensaver_window);

    for (const SaverInput input : {SaverInput::button, SaverInput::key, SaverInput::close}) {
        toggle_screen_saver();
        // This uses up the first move, so the saver is closed by the input that follows.
        screen_saver_event(SaverInput::pointer_moved, 0, 0);
        screen_saver_event(input, 0, 0);
        EXPECT_FALSE(host_.saver_shown);
    }

    toggle_screen_saver();
    // Leaves a far position behind. If it were still remembered after reopening, the move to 0, 0
    // would count as 900 pixels and close the saver.
    screen_saver_event(SaverInput::pointer_moved, 900, 900);
    toggle_screen_saver();
    EXPECT_FALSE(host_.saver_shown) << "the command closes an open screen saver";
    toggle_screen_saver();
    screen_saver_event(SaverInput::pointer_moved, 0, 0);
    EXPECT_TRUE(host_.saver_shown) << "the first move after opening is only remembered";
    toggle_screen_saver();

    host_.saver_possible = false;
    toggle_screen_saver();
    EXPECT_FALSE(screensaver_window);
    // The whole log is compared, so the earlier openings and closings must not have logged
    // anything.
    EXPECT_EQ(logged, std::vector<std::string>{"ウィンドウを作成出来ません"});
}

} // namespace
