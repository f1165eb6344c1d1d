// Makes the tiles, the wallpaper and the sounds. It loads the tables as the game does, which also fills their caches.

#include <iostream>

#include "core/encoding.h"
#include "core/path.h"
#include "core/process.h"
#include "data/startup.h"
#include "make_media/media.h"
#include "support/scripted_terminal.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quellmire-make-media SPRITE_FILE GAME_FOLDER\n";
        return 2;
    }
    const std::filesystem::path game_folder = argv[2];
    const std::filesystem::path library = game_folder / "lib";
    log_hook = [](std::string_view text) { std::cerr << cp932_to_utf8(text) << '\n'; };

    // Start-up waits for a key only to show what is wrong with a table.
    ScriptedTerminal screen;
    screen.on_keys_exhausted = [&screen] {
        log_line("error: " + screen.row(0));
        screen.add_keys(" ");
    };

    try {
        for (const char* written_to : {"apex", "data"}) std::filesystem::create_directories(library / written_to);
        init_directory_paths(library.string() + path_separator);
        init_game_data();
        make_tiles(argv[1], library);
        make_wallpaper(game_folder / "bg.bmp");
        make_sounds(library / "xtra" / "sound");
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
