// A bitmap, read as the wallpaper and as the tiles are: a file that is not a bitmap the game can show is refused
// with a warning, and one that is taken has all its pixels.

#include <filesystem>

#include "core/path.h"
#include "fuzz/desktop.h"
#include "fuzz/fuzz_target.h"
#include "platform/bitmap_file.h"
#include "platform/front_window.h"
#include "platform/tiles.h"
#include "support/scratch_library.h"

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up =
                                [](const auto&) {
                                    open_windows_on_a_fake_desktop();
                                    graf_dir = (fuzz_library().folder() / "graf").string();
                                    std::filesystem::create_directories(graf_dir);
                                },
                            .read =
                                [](const std::string& path, const std::string& bytes) {
                                    if (const auto bitmap = decode_bitmap(bytes)) {
                                        const host::Pixels& pixels = bitmap->pixels;
                                        const auto wanted = static_cast<std::size_t>(pixels.width) * pixels.height;
                                        if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgb.size() != wanted) {
                                            fuzz_fault("a bitmap was taken without its pixels");
                                        }
                                    }
                                    wallpaper_on = true;
                                    wallpaper_file = path;
                                    load_wallpaper();
                                    replace_file(build_file_path(graf_dir, "8X8.BMP"), bytes);
                                    graphics_mode_wanted = GraphicsMode::old_tiles;
                                    load_tile_bitmaps();
                                }});
}
