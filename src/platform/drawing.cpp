/*
 * Paints terminal cells into the front end's windows. The terminal reaches the hooks that
 * install_window_hooks sets; they look up the current window, turn cell positions into pixels from
 * its borders and tile size, and hand the result to front_host. Text goes out as one run or
 * character by character, and pictures are copied from the loaded tile sheet, over their terrain
 * when the sheet has a mask. While map_shown is set, pictures and cursor use the map cell size
 * instead, so show_whole_map_scaled must clear it before ordinary drawing goes on.
 */
#include "platform/drawing.h"

#include <array>
#include <map>

#include "model/creature.h"
#include "model/grid.h"
#include "platform/front_requests.h"
#include "platform/front_window.h"
#include "platform/palette.h"
#include "platform/tiles.h"
#include "term/cell.h"
#include "term/key_queue.h"
#include "term/terminal.h"
#include "world/map/appearance.h"

namespace {

constexpr host::Rgb black = {0, 0, 0};
constexpr char solid_block[] = "■";
constexpr std::uint8_t pattern_char = 127;
// Divides the pixel width and height of the main window's cell area to give the size of one grid
// on the whole map.
constexpr int map_scale = 240;

/// The stipple drawn for character 127 and the doubled block: clear bits in the text colour, set bits black.
constexpr std::array<std::uint8_t, 8> pattern_rows = {0xAA, 0x41, 0x96, 0x20, 0xAA, 0x05, 0xAA, 0x44};
constexpr int pattern_size = 8;

int index_of(const front_window& record) {
    return window_index(record);
}

// Covers count cells of one row. The borders are added once, so with a left border of 4 and tiles
// 8 wide, cell 3 starts at pixel 28.
host::Rect cell_rect(const front_window& record, int x, int y, int count) {
    return {record.border_left + x * record.tile_width, record.border_top + y * record.tile_height,
            count * record.tile_width, record.tile_height};
}

/// With big tiles a picture takes two cells where the terminal holds its right half beside it, as the map of the
/// main window does. A picture written one cell a grid, as the map around the player in a sub-window is, keeps to its
/// own cell: drawn wider, it would cover a neighbour that a refresh of the changed cells leaves as it is.
bool is_wide_picture(const front_window& record, int x, int y) {
    const window_buffer& written = record.term.screen_buffer;
    return bigtile_active && x + 1 < record.term.width && written.at(x + 1, y).is_filler();
}

// Builds one 8 by 8 image per colour and keeps it for later calls, so that repeated drawing does
// not add a new image each time. The key packs red, green and blue into 24 bits, which is also the
// pixel value stored in the image.
host::ImageId pattern_brush(host::Rgb colour) {
    static std::map<std::uint32_t, host::ImageId> images;
    const std::uint32_t key = std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 | colour.blue;
    if (const auto found = images.find(key); found != images.end()) return found->second;
    host::Pixels pixels{pattern_size, pattern_size, {}};
    for (const std::uint8_t row : pattern_rows) {
        // The highest bit is the leftmost pixel: 0xAA starts with black and then alternates with
        // the text colour.
        for (int bit = pattern_size - 1; bit >= 0; --bit) pixels.rgb.push_back((row >> bit & 1) != 0 ? 0 : key);
    }
    return images[key] = front_host->add_image(pixels);
}

void fill_pattern(int window, host::Rect area, host::Rgb colour) {
    tile_image(window, pattern_brush(colour), pattern_size, pattern_size, area);
}

// The wallpaper goes on after the black, which would otherwise cover it.
void fill_background(int window, host::Rect area) {
    front_host->fill(window, area, black);
    draw_wallpaper(window, area);
}

/// Each character in a font-sized box centred in its cell; the offsets may be negative.
void draw_cell_by_cell(const front_window& record, host::Rect run, host::Rgb colour, std::string_view text) {
    const int window = index_of(record);
    // A font 8 wide in a tile 16 wide is moved in by 4 pixels; a font 10 wide in a tile 8 wide
    // starts 1 pixel before its cell.
    host::Rect box = {run.x + (record.tile_width - record.font_width) / 2,
                      run.y + (record.tile_height - record.font_height) / 2, record.font_width, record.font_height};
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        // A lead byte at the very end of the text has no partner and is drawn as a single byte,
        // which keeps the substring and the step within the text.
        const bool two_bytes = i + 1 < text.size() && is_lead_byte(byte);
        if (bigtile_active && text.substr(i).starts_with(solid_block)) {
            fill_pattern(window, {box.x, box.y, 2 * record.font_width, box.height}, colour);
        } else if (two_bytes) {
            const host::Rect wide = {box.x, box.y, 2 * record.font_width, box.height};
            front_host->draw_text(window, wide, box.x, box.y, record.font_width, text.substr(i, 2), colour, true,
                                  black);
        } else if (byte == pattern_char) {
            fill_pattern(window, box, colour);
        } else {
            front_host->draw_text(window, box, box.x, box.y, record.font_width, text.substr(i, 1), colour, true, black);
        }
        const int cells = two_bytes ? 2 : 1;
        // The box moves by tile widths, not font widths, so each character stays centred in its
        // own cell.
        box.x += cells * record.tile_width;
        i += cells;
    }
}

host::Rect tile_source(const TileSet& tiles, int column, int row) {
    // A picture's character and attribute, without their picture bit, are its column and row in the tile sheet.
    constexpr int index_mask = TermCell::picture_bit - 1;
    // With tiles 16 wide, a masked column of 3 starts at pixel 48 of the sheet.
    return {(column & index_mask) * tiles.tile_width, (row & index_mask) * tiles.tile_height, tiles.tile_width,
            tiles.tile_height};
}

// On the whole map the cell count is ignored and one map cell is framed; otherwise the frame spans
// that many terminal cells.
void frame_cells(int x, int y, int cells) {
    front_window& record = current_window();
    const host::Rect area = record.map_shown ? host::Rect{record.border_left + x * record.map_cell_width,
                                                          record.border_top + y * record.map_cell_height,
                                                          record.map_cell_width, record.map_cell_height}
                                             : cell_rect(record, x, y, cells);
    front_host->frame(index_of(record), area, cursor_brush);
}

// Waits until the terminal holds a key, takes one, and discards the rest, so that keys typed while
// waiting do not act as commands afterwards.
void wait_for_any_key() {
    term_send_request(REQ_IDLE);
    while (!current_terminal->has_keys()) term_send_request(REQ_EVENTS, 1);
    term_take_key(false);
    term_send_request(REQ_FLUSH);
    term_discard_keys();
}

} // namespace

void draw_text_hook(int x, int y, Colour colour, std::string_view text) {
    const front_window& record = current_window();
    const int window = index_of(record);
    const host::Rect run = cell_rect(record, x, y, static_cast<int>(text.size()));
    const host::Rgb rgb = text_colour(colour);
    // The whole run can go out in one call only when the font fills its cell exactly; otherwise
    // gaps would open or characters overlap, so the background is painted first and each character
    // is placed by itself.
    if (!record.bizarre && record.font_width == record.tile_width && record.font_height == record.tile_height) {
        front_host->draw_text(window, run, run.x, run.y, record.tile_width, text, rgb, false, black);
        return;
    }
    fill_background(window, run);
    draw_cell_by_cell(record, run, rgb, text);
}

void draw_tiles_hook(int x, int y, TermCell cell) {
    // Without tiles to draw from, the cell is blanked so that its old contents do not stay.
    if (graphics_mode_active == false || !loaded_tiles) {
        wipe_cells_hook(x, y, 1);
        return;
    }
    const front_window& record = current_window();
    const TileSet& tiles = *loaded_tiles;
    const int width =
        record.map_shown ? record.map_cell_width : record.tile_width * (is_wide_picture(record, x, y) ? 2 : 1);
    const int height = record.map_shown ? record.map_cell_height : record.tile_height;
    // The step stays one cell even for a wide picture: with tiles 8 wide, a wide picture at x = 5
    // starts 40 pixels past the border and covers 16.
    const int step = record.map_shown ? record.map_cell_width : record.tile_width;
    const host::Rect target = {record.border_left + x * step, record.border_top + y * height, width, height};

    const int window = index_of(record);
    const host::Rect foreground = tile_source(tiles, cell.character, cell.attr);
    // A sheet without a mask cannot show the terrain through a picture, so the foreground alone is
    // copied over the cell.
    if (!tiles.mask) {
        front_host->draw_image(window, tiles.image, foreground, target, host::Blend::copy);
        return;
    }
    const host::Rect terrain = tile_source(tiles, cell.tile_char, cell.tile_attr);
    front_host->draw_image(window, tiles.image, terrain, target, host::Blend::copy);
    const bool stretched = target.width != tiles.tile_width || target.height != tiles.tile_height;
    if (stretched && foreground == terrain) return;
    // The order matters: the terrain is copied first, the mask is combined with it by AND, and
    // only then does OR add the picture to what the mask left.
    front_host->draw_image(window, *tiles.mask, foreground, target, host::Blend::and_with);
    front_host->draw_image(window, tiles.image, foreground, target, host::Blend::or_with);
}

// Pictures use this too when no tiles are loaded. The wallpaper is drawn straight over the area,
// without a black fill beneath it.
void wipe_cells_hook(int x, int y, int count) {
    const front_window& record = current_window();
    const host::Rect area = cell_rect(record, x, y, count);
    if (wallpaper_on && wallpaper) {
        draw_wallpaper(index_of(record), area);
    } else {
        front_host->fill(index_of(record), area, black);
    }
}

void draw_cursor_hook(int x, int y) {
    frame_cells(x, y, 1);
}

void draw_big_cursor_hook(int x, int y) {
    frame_cells(x, y, current_window().map_shown ? 1 : 2);
}

// Black covers the cells only, while the wallpaper starts at the window's corner and so takes in
// the left and top borders as well.
void clear_window_area() {
    const front_window& record = current_window();
    const int window = index_of(record);
    const host::Rect area = {record.border_left, record.border_top, record.cols * record.tile_width,
                             record.rows * record.tile_height};
    front_host->fill(window, area, black);
    draw_wallpaper(window, {0, 0, area.x + area.width, area.y + area.height});
}

// The right strip has the full client height and the bottom one stops at its edge, so they do not
// overlap. Cells ending at 640 by 480 in a client area of 650 by 490 give strips of 10 by 490 and
// 640 by 10.
void clear_beyond_cells(const front_window& record, int client_width, int client_height) {
    const int window = index_of(record);
    const int right = record.border_left + record.cols * record.tile_width;
    const int bottom = record.border_top + record.rows * record.tile_height;
    if (client_width > right) front_host->fill(window, {right, 0, client_width - right, client_height}, black);
    if (client_height > bottom) front_host->fill(window, {0, bottom, right, client_height - bottom}, black);
}

void show_whole_map_scaled() {
    if (!graphics_mode_active) return;
    const CurrentTerminal main_terminal(window_terminals[main_window]);
    front_window& record = window_record(main_window);
    clear_window_area();
    // Whole pixels only: 80 columns of 8 pixels make 640, and 640 / 240 gives map cells 2 pixels
    // wide. Both sizes must be set before map_shown, since the hooks read them as soon as it is
    // true.
    record.map_cell_width = record.cols * record.tile_width / map_scale;
    record.map_cell_height = record.rows * record.tile_height / map_scale;
    record.map_shown = true;
    for (int y = 0; y < floor_height; ++y) {
        for (int x = 0; x < floor_width; ++x) {
            const GridAppearance look = grid_appearance(player_creature, {y, x});
            const TermCell cell = {
                static_cast<std::uint8_t>(look.shown.colour), static_cast<std::uint8_t>(look.shown.symbol),
                static_cast<std::uint8_t>(look.terrain.colour), static_cast<std::uint8_t>(look.terrain.symbol)};
            // What would show as text is left black.
            if (cell.is_picture()) draw_tiles_hook(x, y, cell);
        }
    }
    // Drawn after the tiles, which would cover it, and while map_shown is still set, so that the
    // frame lands on the player's map cell.
    draw_cursor_hook(player_creature.pos_x, player_creature.pos_y);
    wait_for_any_key();
    // Cleared before the refresh, so that the hooks work in terminal cells again. The full redraw
    // is needed because the map was painted past the terminal, whose own record of the screen does
    // not know that its cells were covered.
    record.map_shown = false;
    clear_window_area();
    record.term.full_redraw_pending = true;
    term_refresh();
}

// Inverting the same rectangle again restores its pixels, so a selection is removed by repeating
// the call with the same values. The last pixel column and row are left out: 3 cells of 8 pixels
// invert 23.
void invert_selection_rect(front_window& record, int x, int y, int width, int height) {
    const host::Rect corner = cell_rect(record, x, y, 1);
    front_host->invert(index_of(record),
                       {corner.x, corner.y, width * record.tile_width - 1, height * record.tile_height - 1});
}

void install_window_hooks(front_window& record) {
    terminal& term = record.term;
    // The terminal is a member of the record it points back to, so the record must stay at its
    // address once the hooks are installed; a moved or copied one would still point to the old
    // place.
    term.owner = &record;
    term.user_hook = [](int) { return 0; };
    term.request_hook = front_request_hook;
    term.cursor_hook = draw_cursor_hook;
    term.big_cursor_hook = draw_big_cursor_hook;
    term.wipe_hook = wipe_cells_hook;
    term.text_hook = draw_text_hook;
    term.picture_hook = draw_tiles_hook;
}
