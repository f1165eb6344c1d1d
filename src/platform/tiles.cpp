/*
 * Loads the tile pictures and the wallpaper into images held by the host, and covers window areas
 * with the wallpaper. load_tile_bitmaps picks one of two file sets by the wanted graphics mode and
 * leaves the result in loaded_tiles. load_wallpaper enlarges a small picture by repeating it and
 * leaves the result in wallpaper, which draw_wallpaper passes to tile_image. The loaders log a
 * failed read and return false.
 */
#include "platform/tiles.h"

#include "core/format.h"
#include "core/path.h"
#include "core/process.h"
#include "data/front_end_names.h"
#include "platform/bitmap_file.h"
#include "platform/front_window.h"
#include "platform/palette.h"

namespace {

struct TileFiles {
    const char* image;
    const char* mask;
    int size;
    const char* graf_name;
};

/// A wallpaper is held at least this wide and high, in whole copies of its picture, so that covering a window
/// takes a few copies and not one for every few pixels.
constexpr int least_wallpaper_side = 256;

constexpr TileFiles old_tile_files = {"8X8.BMP", nullptr, 8, "old"};
constexpr TileFiles new_tile_files = {"16X16.BMP", "mask.bmp", 16, "new"};

std::optional<host::ImageId> load_image(const std::string& path) {
    const auto bitmap = load_bitmap_file(path);
    if (!bitmap) return std::nullopt;
    return front_host->add_image(bitmap->pixels);
}

std::optional<TileSet> load_tile_image(const TileFiles& files) {
    const auto bitmap = load_bitmap_file(build_file_path(graf_dir, files.image));
    if (!bitmap) return std::nullopt;
    TileSet tiles{.image = front_host->add_image(bitmap->pixels), .tile_width = files.size, .tile_height = files.size};
    // A bitmap without a palette leaves the set's own at its initial value.
    if (!bitmap->palette.empty()) tiles.palette = bitmap->palette;
    return tiles;
}

/// The picture repeated across and down until it is at least the least side each way.
host::Pixels repeated_to_least_side(const host::Pixels& picture) {
    // Rounds up to whole copies: a picture 100 wide gives (256 + 99) / 100 = 3 copies, 300 pixels,
    // and one 300 wide stays a single copy. Division by the width and height needs both to be
    // above 0.
    const int across = (least_wallpaper_side + picture.width - 1) / picture.width;
    const int down = (least_wallpaper_side + picture.height - 1) / picture.height;
    host::Pixels repeated{picture.width * across, picture.height * down, {}};
    repeated.rgb.reserve(static_cast<std::size_t>(repeated.width) * repeated.height);
    for (int y = 0; y < repeated.height; ++y) {
        // The modulus restarts the picture at each copy downwards: in a picture 100 high, row 205
        // is taken from row 5.
        const auto row = picture.rgb.begin() + static_cast<std::ptrdiff_t>(y % picture.height) * picture.width;
        for (int copy = 0; copy < across; ++copy) repeated.rgb.insert(repeated.rgb.end(), row, row + picture.width);
    }
    return repeated;
}

} // namespace

bool load_tile_bitmaps() {
    // Any mode other than the new tiles takes the old set.
    const TileFiles& files = graphics_mode_wanted == GraphicsMode::new_tiles ? new_tile_files : old_tile_files;
    graf_name = files.graf_name;

    auto tiles = load_tile_image(files);
    if (!tiles) {
        log_formatted("ビットマップ '%s' を読み込めません。", files.image);
        return false;
    }
    // The old set names no mask, so its mask is left unset; for the new set a mask that cannot be
    // read fails the whole load.
    if (files.mask != nullptr) {
        const std::string path = build_file_path(graf_dir, files.mask);
        tiles->mask = load_image(path);
        if (!tiles->mask) {
            log_formatted("Cannot read bitmap file '%s'", path_as_text(path));
            return false;
        }
    }
    // Stored only after the image and any mask were read; a failure above leaves the earlier set
    // in place.
    loaded_tiles = tiles;
    if (!create_palette()) {
        log_line("パレットを実現できません！");
        return false;
    }
    return true;
}

bool load_wallpaper() {
    // Cleared first, so that a wallpaper that is switched off or cannot be read leaves no earlier
    // picture to draw.
    wallpaper.reset();
    if (!wallpaper_on) return false;
    // The wallpaper is any bitmap that the desktop reads, not only those that the tile reader takes.
    const auto bitmap = front_host->read_bitmap(wallpaper_file);
    if (!bitmap) {
        log_formatted("壁紙用ビットマップ '%s' を読み込めません。", path_as_text(wallpaper_file));
        wallpaper_on = false;
        return false;
    }
    const host::Pixels picture = repeated_to_least_side(*bitmap);
    // The size stored is that of the enlarged picture, because tile_image steps and wraps by it.
    wallpaper = Wallpaper{front_host->add_image(picture), picture.width, picture.height};
    return true;
}

// Copies are aligned to the window's origin, not to the area, so separately painted areas join
// without a seam. With an image 256 wide, an area from x 200 and 100 wide takes 56 pixels from
// column 200, then 44 from column 0; an x of -10 starts at column 246.
void tile_image(int window, host::ImageId image, int image_width, int image_height, host::Rect area) {
    // A size of 0 would divide by zero in the offset below.
    if (image_width <= 0 || image_height <= 0) return;
    // The offset into the image, also left of or above the window's corner.
    const auto offset = [](int at, int size) { return (at % size + size) % size; };
    const int right = area.x + area.width;
    const int bottom = area.y + area.height;
    // Each round advances by the height just drawn, which is at least 1, so the loop ends; an
    // empty area draws nothing.
    for (int y = area.y; y < bottom;) {
        const int source_y = offset(y, image_height);
        const int height = std::min(image_height - source_y, bottom - y);
        for (int x = area.x; x < right;) {
            const int source_x = offset(x, image_width);
            const int width = std::min(image_width - source_x, right - x);
            front_host->draw_image(window, image, {source_x, source_y, width, height}, {x, y, width, height},
                                   host::Blend::copy);
            x += width;
        }
        y += height;
    }
}

void draw_wallpaper(int window, host::Rect area) {
    // Both are tested because the flag can be on while no picture is loaded.
    if (wallpaper_on && wallpaper) tile_image(window, wallpaper->image, wallpaper->width, wallpaper->height, area);
}
