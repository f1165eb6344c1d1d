/*
 * Readies the hooks, directory paths and data of a game without a window, and spots its
 * more-prompt in the screen's top row.
 */
#include "support/windowless_start.h"

#include "core/path.h"
#include "core/text.h"
#include "data/startup.h"
#include "support/scripted_terminal.h"
#include "ui/game_hooks.h"

void start_up_without_window(const ScratchLibrary& library) {
    install_game_hooks();
    init_directory_paths(library.lib().string() + path_separator);
    init_game_data();
}

bool waits_at_more_prompt(const ScriptedTerminal& screen) {
    return contains_text(screen.row(0), "-続く-");
}
