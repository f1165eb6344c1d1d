#include <algorithm>
#include <iostream>

#include "core/encoding.h"
#include "core/key_input.h"
#include "core/process.h"
#include "creature/character_name.h"
#include "game/run_game.h"
#include "headless/verbs.h"
#include "support/map_redraw_check.h"
#include "support/scripted_terminal.h"
#include "support/sub_window_terminals.h"
#include "support/windowless_start.h"
#include "term/screen.h"
#include "world/floor/saved_floors.h"

int play_verb(Arguments& arguments) {
    fixed_game_seed = arguments.take_number("--seed", 1);
    const auto folder = arguments.take_text("--dir");
    const auto savefile = arguments.take_text("--load");
    bigtile_wanted = bigtile_active = arguments.take_flag("--double-width");
    const int sub_window_resizes = std::max(arguments.take_number("--resize-sub-windows", 0), 0);
    const std::string keys = utf8_to_cp932(arguments.take_rest(1).front());

    const ScratchLibrary library(folder);
    static ScriptedTerminal screen;
    static SubWindowTerminals sub_windows;
    sub_windows.resize_now_and_then(sub_window_resizes);
    screen.on_request = [](TermRequest code, int) { sub_windows.on_request(code); };
    // The game stops here without leaving its kept floors beside the savefile, wherever the keys ran out: a later
    // --load of that file would otherwise take them for a crashed game's and stop at the question about them.
    screen.on_keys_exhausted = [] {
        if (at_command_prompt) {
            for (const auto& faults : {map_redraw_faults(screen), sub_windows.faults()}) {
                for (const std::string& fault : faults) std::cout << fault << '\n';
            }
        }
        remove_every_saved_floor_file();
        quit_with_code();
    };
    quit_hook = [](std::optional<std::string_view>) { std::cout << screen.screen_utf8(); };

    start_up_without_window(library);
    if (savefile) savefile_path = *savefile;
    screen.add_key_text(keys);
    run_game(!savefile);
    return 0;
}
