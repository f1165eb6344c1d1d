/*
 * Picks the colours text is drawn in by what the screen can show. `read_display_kind` sets the two
 * flags that the rest depends on: while both are false, no palette is made and colours come
 * straight from `colour_refs`. On a palette-based screen the palette is built, selected into the
 * created windows and kept in `game_palette`, to be realized again later. The sixteen-colour
 * indexes go out through `colour_table` and come back from it.
 */
#include "platform/palette.h"

#include <algorithm>
#include <vector>

#include "core/process.h"
#include "platform/front_window.h"
#include "platform/tiles.h"

namespace {

constexpr int sixteen_colour_bits = 4;
/// More than this many of the tiles' colours would leave the game's own no room in the screen's palette.
constexpr std::size_t max_tile_colours = 220;
constexpr std::size_t max_taken_colours = 255;

/// The standard sixteen colours, in their usual order.
constexpr std::array<host::Rgb, colour_count> standard_colours = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0x80},
    {0x00, 0x80, 0x00},
    {0x00, 0x80, 0x80},
    {0x80, 0x00, 0x00},
    {0x80, 0x00, 0x80},
    {0x80, 0x80, 0x00},
    {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80},
    {0x00, 0x00, 0xFF},
    {0x00, 0xFF, 0x00},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0x00, 0x00},
    {0xFF, 0x00, 0xFF},
    {0xFF, 0xFF, 0x00},
    {0xFF, 0xFF, 0xFF},
}};

/// The tiles' own colours, or nothing when the tiles bring none.
std::optional<std::vector<host::Rgb>> tile_colours() {
    // No tiles, or tiles without a palette, give an empty list, and the game's colours then stand
    // alone. A palette of 0 or more than 220 colours gives nullopt, on which `create_palette`
    // fails.
    if (!loaded_tiles || !loaded_tiles->palette) return std::vector<host::Rgb>{};
    const std::vector<host::Rgb>& colours = *loaded_tiles->palette;
    if (colours.empty() || colours.size() > max_tile_colours) return std::nullopt;
    return std::vector<host::Rgb>(colours.begin(), colours.begin() + std::min(colours.size(), max_taken_colours));
}

} // namespace

void read_display_kind() {
    const host::Display display = front_host->display();
    sixteen_colour_display = display.bits_per_pixel == sixteen_colour_bits;
    palette_display = display.palette_based;
}

void store_sixteen_colour_indexes() {
    // `colour_table` must not have more than the 256 entries of `win16_colour_index`.
    for (std::size_t i = 0; i < colour_table.size(); ++i) colour_table[i].simple_index = win16_colour_index[i];
}

void take_sixteen_colour_indexes() {
    for (std::size_t i = 0; i < colour_table.size(); ++i) win16_colour_index[i] = colour_table[i].simple_index;
}

bool create_palette() {
    if (!palette_display) return true;
    auto entries = tile_colours();
    if (!entries) {
        log_line("画面を16ビットか24ビットカラーモードにして下さい。");
        return false;
    }
    // Game colour i lands at n + i behind n tile colours: after 200 of them, the game's take 200
    // to 215.
    entries->insert(entries->end(), colour_refs.begin(), colour_refs.begin() + colour_count);
    const auto palette = front_host->create_palette(*entries);
    if (!palette) quit_with_code("パレットを作成できません！");
    if (front_host->select_palette(main_window, *palette, true) == 0) {
        quit_with_code("パレットをシステムエントリにマップできません！");
    }
    for (int index = first_sub_window; index < window_count; ++index) {
        if (window_record(index).created) front_host->select_palette(index, *palette, false);
    }
    // The old palette goes only after the created windows have the new one, so none is left
    // holding a deleted palette.
    if (game_palette) front_host->delete_palette(*game_palette);
    game_palette = palette;
    return true;
}

void realize_game_palette(int window) {
    if (!palette_display || !game_palette) return;
    if (front_host->select_palette(window, *game_palette, true) > 0) repaint_window(window_record(window));
}

host::Rgb text_colour(Colour colour) {
    const auto index = static_cast<std::size_t>(colour);
    // The index is a byte that preferences may have changed, so the remainder keeps it inside the
    // table: 18 gives entry 2.
    if (sixteen_colour_display) return standard_colours[win16_colour_index[index] % colour_count];
    if (palette_display) return colour_refs[index % colour_count];
    return colour_refs[index];
}
