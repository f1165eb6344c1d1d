#pragma once

#include <vector>

#include "platform/host.h"

// The main window's menus. A command runs after its menu has closed, inside the game's wait for a key when a
// game is under way; commands that would disturb the game become keys that it reads in its own time.

namespace menu_command {
inline constexpr int new_game = 100;
inline constexpr int open_game = 101;
inline constexpr int save_game = 110;
inline constexpr int score = 120;
inline constexpr int movie = 121;
inline constexpr int exit = 130;
inline constexpr int show_window = 200;
inline constexpr int choose_font = 210;
inline constexpr int keep_on_top = 220;
inline constexpr int toggle_bizarre = 230;
inline constexpr int wider_tiles = 240;
inline constexpr int narrower_tiles = 250;
inline constexpr int taller_tiles = 260;
inline constexpr int shorter_tiles = 270;
inline constexpr int graphics_none = 400;
inline constexpr int graphics_old = 401;
inline constexpr int graphics_new = 402;
inline constexpr int big_tiles = 409;
inline constexpr int sound = 410;
inline constexpr int screen_saver = 420;
inline constexpr int whole_map = 430;
inline constexpr int wallpaper = 440;
inline constexpr int choose_wallpaper = 441;
inline constexpr int html_dump = 450;
inline constexpr int help = 901;
} // namespace menu_command

/// The menu bar, labels in CP932 with "&" before the access letter.
std::vector<host::MenuItem> main_menu();

void handle_menu_command(int command);
/// Greys and checks the items before a menu opens.
void update_menu_state();

/// Quits from the menu or the close box: at once without a game, through the game's save-and-quit key with one.
void ask_to_quit();
