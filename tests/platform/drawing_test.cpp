/*
 * Calls the drawing hooks of the front end's windows and checks the text and image calls that
 * reach a recording host. Each test sets the tile and window globals, draws, and then reads the
 * recorded lists; where it draws more than once it either clears the lists in between or counts
 * from a known index. Expected positions are in pixels and include the window's border of 2.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/creature.h"
#include "model/grid.h"
#include "model/species.h"
#include "model/terrain.h"
#include "platform/drawing.h"
#include "platform/front_window.h"
#include "platform/tiles.h"
#include "platform/window_fixture.h"
#include "term/key_queue.h"
#include "term/screen.h"

namespace {

class DrawingTest : public FrontEndWindows {
protected:
    // These globals outlive the fixture, so a test that left them set would change how the next
    // one draws.
    void TearDown() override {
        FrontEndWindows::TearDown();
        bigtile_active = false;
        graphics_mode_active = false;
        loaded_tiles.reset();
    }

    std::vector<std::string> drawn_texts() const {
        std::vector<std::string> texts;
        for (const FakeHost::TextCall& call : host_.texts) texts.push_back(call.text);
        return texts;
    }
    /// For each pixel that a tile was copied to by the drawings from `first` on, the pixel of the sheet it shows.
    std::map<std::pair<int, int>, std::pair<int, int>> tile_pixels(std::size_t first = 0) const {
        // A later copy overwrites an earlier one at the same target pixel, so the map holds what
        // is visible at the end and not everything that was drawn.
        std::map<std::pair<int, int>, std::pair<int, int>> pixels;
        for (std::size_t call = first; call < host_.images.size(); ++call) {
            const host::Rect& from = host_.images[call].source;
            // Sources and targets are parallel lists joined by index, which is why tests clear
            // both together.
            const host::Rect& to = host_.image_targets[call];
            for (int y = 0; y < to.height; ++y) {
                for (int x = 0; x < to.width; ++x) {
                    // Scales back from target to source in whole numbers: with a tile of 8 pixels
                    // stretched to 16, target pixel 5 shows source pixel 5 * 8 / 16 = 2.
                    pixels[{to.x + x, to.y + y}] = {from.x + x * from.width / to.width,
                                                    from.y + y * from.height / to.height};
                }
            }
        }
        return pixels;
    }
    std::vector<int> drawn_columns() const {
        std::vector<int> columns;
        for (const FakeHost::TextCall& call : host_.texts) columns.push_back(call.x);
        return columns;
    }
};

TEST_F(DrawingTest, CellByCellTextCentresEachCharacterAndPatternsTheDoubledBlock) {
    // Cells of 8 pixels, after a border of 2.
    draw_text_hook(0, 0, Colour::white, "AB■C");
    EXPECT_EQ(drawn_texts(), (std::vector<std::string>{"A", "B", "■", "C"}));
    // Column n starts at 2 + 8n. The block fills columns 2 and 3, so `C` falls in column 4, at 34.
    EXPECT_EQ(drawn_columns(), (std::vector<int>{2, 10, 18, 34}));
    EXPECT_EQ(host_.texts[2].clip.width, 16) << "a double-byte character takes two cells";

    host_.texts.clear();
    host_.image_targets.clear();
    host_.images.clear();
    // With big tiles on, the block leaves the text calls and is made of copies of a pattern image
    // instead.
    bigtile_active = true;
    draw_text_hook(0, 0, Colour::white, "AB■C");
    EXPECT_EQ(drawn_texts(), (std::vector<std::string>{"A", "B", "C"}));
    // The block covers 16 x 16 pixels from (18, 2) with the 8 x 8 pattern, which lies on the window's own grid as a
    // brush does, so that blocks side by side join up.
    int covered = 0;
    for (std::size_t i = 0; i < host_.images.size(); ++i) {
        const host::Rect& source = host_.images[i].source;
        const host::Rect& target = host_.image_targets[i];
        // The first piece starts at x = 18, so it must begin at pixel 18 % 8 = 2 of the pattern,
        // and a piece that starts at 24 begins at pixel 0.
        EXPECT_EQ(source.x, target.x % 8) << target.x;
        EXPECT_EQ(source.y, target.y % 8) << target.y;
        EXPECT_TRUE(target.x >= 18 && target.x + target.width <= 34 && target.y >= 2 && target.y + target.height <= 18);
        covered += target.width * target.height;
    }
    // With each piece held inside the square by the check above, the areas have to add up to its
    // 256 pixels.
    EXPECT_EQ(covered, 16 * 16);
}

TEST_F(DrawingTest, AWholeRunIsOneCallWhenTheFontFillsTheCell) {
    window_record(main_window).bizarre = false;
    // The literal is split because a hexadecimal escape takes every hex digit that follows it, and
    // `b` is one.
    draw_text_hook(1, 1, Colour::white,
                   "a\x7F"
                   "b");
    ASSERT_EQ(host_.texts.size(), 1U);
    EXPECT_EQ(host_.texts[0].text, "a\x7F"
                                   "b")
        << "the font draws character 127 itself";
    EXPECT_FALSE(host_.texts[0].transparent);
    EXPECT_TRUE(host_.image_targets.empty());
}

TEST_F(DrawingTest, AFontLargerThanItsCellStartsBeforeTheCell) {
    front_window& record = window_record(main_window);
    // The cell is now half the font in each direction. Half of what is left over goes before the
    // cell: 4 pixels of width give 2, 8 pixels of height give 4.
    record.tile_width = 4;
    record.tile_height = 8;
    draw_text_hook(5, 1, Colour::white, "A");
    ASSERT_EQ(host_.texts.size(), 1U);
    EXPECT_EQ(host_.texts[0].x, 2 + 5 * 4 - 2);
    EXPECT_EQ(host_.texts[0].y, 2 + 8 - 4);
}

TEST_F(DrawingTest, TheWholeMapTakesAGridForATileOnlyWhenItsColourAndCharacterAreBothPictures) {
    struct Case {
        int colour;
        int symbol;
        std::size_t copies;
    };
    // The high bit marks a picture. The last two cases set it in just one of the two values, and
    // no tile may be copied for them.
    const Case cases[] = {{0x81, 0x85, 1}, {0x81, 'a', 0}, {0x01, 0x85, 0}};
    graphics_mode_active = true;
    loaded_tiles = TileSet{.tile_width = 8, .tile_height = 16};
    // One terrain, one species and a floor of a single grid with the player on it leave one place
    // where a tile could be copied.
    f_info.reset(1);
    species_info.reset(1);
    floor_height = floor_width = 1;
    player_creature.set_pos({0, 0});
    for (const Case& look : cases) {
        species_info[0].current_colour = static_cast<Colour>(look.colour);
        species_info[0].current_symbol = static_cast<char>(look.symbol);
        host_.image_targets.clear();
        // Queued before the call so that the map finds a key waiting and returns.
        term_queue_key('x');
        show_whole_map_scaled();
        EXPECT_EQ(host_.image_targets.size(), look.copies) << look.colour << " " << look.symbol;
    }
}

TEST_F(DrawingTest, ATileIsCopiedOnceOrOverItsTerrainThroughTheMask) {
    using enum host::Blend;
    struct Case {
        const char* name;
        bool new_tiles;
        bool big;
        TermCell cell;
        std::vector<host::Blend> blends;
        int target_width;
    };
    // The foreground tile of these cells is at column 3, row 1 of the sheet; the terrain tile at column 5, row 2.
    const Case cases[] = {
        {"old tiles", false, false, {0x81, 0x83, 0x82, 0x85}, {copy}, 8},
        {"new tiles over their terrain", true, false, {0x81, 0x83, 0x82, 0x85}, {copy, and_with, or_with}, 8},
        {"new tiles stretched over their terrain", true, true, {0x81, 0x83, 0x82, 0x85}, {copy, and_with, or_with}, 16},
        {"new tiles stretched that are their terrain", true, true, {0x81, 0x83, 0x81, 0x83}, {copy}, 16},
    };
    graphics_mode_active = true;
    for (const Case& test : cases) {
        constexpr host::ImageId sheet = 4, mask = 5;
        loaded_tiles = TileSet{.image = sheet, .tile_width = 8, .tile_height = 16};
        // Old tiles leave the mask unset, which is what makes their single copy the expected
        // result.
        if (test.new_tiles) loaded_tiles->mask = mask;
        bigtile_active = test.big;
        // A stretched tile is the left half of a wide cell of the map.
        term_set_cell_wide(2, 1, test.cell.attr, static_cast<char>(test.cell.character), test.cell.tile_attr,
                           test.cell.tile_char);
        host_.images.clear();
        host_.image_targets.clear();
        draw_tiles_hook(2, 1, test.cell);
        std::vector<host::Blend> blends;
        for (const FakeHost::ImageCall& call : host_.images) blends.push_back(call.blend);
        EXPECT_EQ(blends, test.blends) << test.name;
        ASSERT_FALSE(host_.images.empty()) << test.name;
        const host::Rect foreground = {3 * 8, 1 * 16, 8, 16};
        const host::Rect terrain = {5 * 8, 2 * 16, 8, 16};
        // Order matters when there are three copies: the terrain goes down first, then the mask
        // cuts out the shape of the foreground, then the sheet fills it in.
        EXPECT_EQ(host_.images.front().source, test.blends.size() == 1 ? foreground : terrain) << test.name;
        if (test.blends.size() == 3) {
            EXPECT_EQ(host_.images[1].image, mask) << test.name;
            EXPECT_EQ(host_.images[1].source, foreground) << test.name;
            EXPECT_EQ(host_.images[2].image, sheet) << test.name;
        }
        // Cell (2, 1) starts at pixel (18, 18). The stretched cases differ in width alone.
        EXPECT_EQ(host_.image_targets.back(), (host::Rect{2 + 2 * 8, 2 + 16, test.target_width, 16})) << test.name;
    }

    graphics_mode_active = false;
    host_.images.clear();
    draw_tiles_hook(2, 1, cases[0].cell);
    EXPECT_TRUE(host_.images.empty()) << "without tiles the cell is erased";
}

TEST_F(DrawingTest, WithBigTilesOnlyAWideCellIsTwoCellsWideAndAChangedCellLeavesItsNeighbourAsARedrawWould) {
    struct Case {
        const char* name;
        int window;
        bool wide;
        int drawn_width;
    };
    // The map of the main window writes wide cells; the map around the player in a sub-window, one cell a grid.
    const Case cases[] = {
        {"the main map", main_window, true, 16},
        {"the map of a sub-window", first_sub_window, false, 8},
    };
    graphics_mode_active = true;
    bigtile_active = true;
    loaded_tiles = TileSet{.tile_width = 8, .tile_height = 16};
    for (const Case& test : cases) {
        // Makes the window's terminal the one that the `term_` calls of this round write to.
        const CurrentTerminal current(window_terminals[test.window]);
        term_clear_all();
        term_full_redraw();
        host_.images.clear();
        host_.image_targets.clear();
        // A wide grid takes two cells, so grid 3 starts in column 6 on the main map and in column
        // 3 in the sub-window.
        const int step = test.wide ? 2 : 1;
        const auto put = [&](int grid, int tile) {
            const auto write = test.wide ? term_set_cell_wide : term_set_cell;
            // The attribute is the bare picture bit, which is row 0 of the sheet, and the tile
            // number is the column.
            write(grid * step, 0, TermCell::picture_bit, static_cast<char>(TermCell::picture_bit + tile), 0, 0);
        };
        for (int grid = 0; grid < 4; ++grid) put(grid, grid);
        term_refresh();
        ASSERT_EQ(host_.image_targets.size(), 4U) << test.name;
        EXPECT_EQ(host_.image_targets.front().width, test.drawn_width) << test.name;

        // A grid comes into the light, as when the view is worked out after the window was first filled.
        put(1, 9);
        term_refresh();
        // One copy more than before: a refresh draws the changed grid and leaves its three
        // neighbours alone.
        ASSERT_EQ(host_.image_targets.size(), 5U) << test.name;
        // Taken before the full redraw, because it must hold the first five copies. The redraw's
        // own copies start at index 5, so the lists must not be cleared in between.
        const auto shown = tile_pixels();
        term_full_redraw();
        EXPECT_TRUE(tile_pixels(5) == shown) << test.name << ": the window shows other pixels than a redraw draws";
    }
}

} // namespace
