#pragma once

/// Replaces the savefile; the old one stays until the new one is whole.
bool save_game_file();

/// Loads the savefile. True also when there is none to load; false after a reported failure.
bool open_saved_game();
