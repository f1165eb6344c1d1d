#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

// The tile sets and the wallpaper, held by the host as images.

struct TileSet {
    host::ImageId image = 0;
    /// The large tiles' mask: black where the foreground is drawn.
    std::optional<host::ImageId> mask;
    int tile_width = 0;
    int tile_height = 0;
    /// The colour table of the tile image; a true-colour image has none.
    std::optional<std::vector<host::Rgb>> palette;
};

inline std::optional<TileSet> loaded_tiles;

struct Wallpaper {
    host::ImageId image = 0;
    int width = 0;
    int height = 0;
};
inline std::optional<Wallpaper> wallpaper;

/// Loads the tiles of `graphics_mode_wanted` and sets `graf_name`; logs why it fails.
bool load_tile_bitmaps();
/// Reloads the wallpaper while it is on; a file that cannot be read turns it off.
bool load_wallpaper();
/// Tiles an image over an area of a window, lined up with the window's corner as a brush is, so that areas side by
/// side join up.
void tile_image(int window, host::ImageId image, int image_width, int image_height, host::Rect area);
/// Tiles the wallpaper over an area of a window.
void draw_wallpaper(int window, host::Rect area);
