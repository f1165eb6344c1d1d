#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/host.h"
#include "term/screen.h"
#include "term/terminal.h"

// The front end's record of each window, and the settings that the menus change and the INI file keeps.

/// What the font dialog and the INI file know of a font.
struct FontDescription {
    /// The face name keeps at most this many bytes, cut between whole characters.
    static constexpr int face_bytes = 32;

    int height = 0;
    int width = 0;
    int weight = 0;
    std::string face;
};

struct front_window {
    terminal term;
    std::string title;
    bool created = false;
    int key_queue_size = 0;
    int rows = 0;
    int cols = 0;
    int window_x = 0;
    int window_y = 0;
    int outer_width = 0;
    int outer_height = 0;
    int border_left = 0;
    int border_top = 0;
    int border_right = 0;
    int border_bottom = 0;
    /// Set while the front end resizes or shows the window itself, so that the size events it causes are ignored.
    bool resizing = false;
    bool visible = false;
    /// Text is drawn cell by cell, each character centred in its cell.
    bool bizarre = false;
    std::string font_name;
    bool has_font = false;
    int font_width = 0;
    int font_height = 0;
    int tile_width = 0;
    int tile_height = 0;
    int map_cell_width = 0;
    int map_cell_height = 0;
    bool map_shown = false;
    FontDescription font_desc;
    /// The INI file gives the font's size: the player chose it.
    bool font_size_kept = false;
    /// The window has a place of the player's: the INI file gives it, or the window has been brought into sight.
    bool place_kept = false;
    /// The INI file gives the window's cells: a window brought into sight keeps them whatever covers it.
    bool size_kept = false;
    bool keep_on_top = false;
};

inline constexpr int main_window = 0;
inline constexpr int first_sub_window = host::first_sub_window;
static_assert(host::window_count == window_count, "every terminal has a window of the host");

/// A terminal is never larger than its byte-sized coordinates allow, nor smaller than the game can use.
struct WindowLimits {
    int min_cols;
    int min_rows;
};
inline constexpr WindowLimits main_window_limits = {80, 24};
inline constexpr WindowLimits sub_window_limits = {20, 3};
inline constexpr int max_window_cells = max_terminal_size;

inline std::array<front_window, window_count> front_windows;
inline host::Host* front_host = nullptr;

/// The main window's size while it is neither maximized nor minimized.
inline int main_normal_cols = 0;
inline int main_normal_rows = 0;
inline bool main_window_maximized = false;
inline bool main_window_minimized = false;

/// 0 text, 1 the small tiles, 2 the large tiles with their mask.
enum class GraphicsMode : int { none = 0, old_tiles = 1, new_tiles = 2 };
inline GraphicsMode graphics_mode_wanted = GraphicsMode::none;
inline GraphicsMode graphics_mode_loaded = GraphicsMode::none;
inline bool sound_wanted = false;
inline bool wallpaper_on = false;
inline constexpr std::string_view default_wallpaper_file = "bg.bmp";
inline std::string wallpaper_file{default_wallpaper_file};
inline std::string html_dump_path;

/// The game data are loaded, so a game can begin.
inline bool front_init_done = false;
/// A game has been begun; it never ends but with the program.
inline bool game_started = false;

inline std::string ini_file_path;
inline std::string graf_dir;
inline std::string sound_dir;
inline std::string xtra_help_dir;

/// The screen colour of each game colour.
inline std::array<host::Rgb, 256> colour_refs{};
/// The cursor's frame keeps the yellow that colour 11 had at start-up.
inline host::Rgb cursor_brush{};

inline constexpr std::string_view default_font_name = "ＭＳ ゴシック";

/// The smallest window keeps one row of pixels below its cells.
inline constexpr int least_height_spare = 1;

/// The record of a window; `index` 0-7.
inline front_window& window_record(int index) {
    return front_windows[index];
}
int window_index(const front_window& record);
/// The window as the menus name it: "メインウィンドウ", "サブウィンドウ 1" ...
std::string window_menu_name(int index);
front_window& owner_of(const terminal& term);
/// The record of the current terminal's window.
front_window& current_window();

/// Fills the records as they are before the INI file is read.
void set_default_window_records();
/// Holds a window's cells between its minimum and 255.
void clamp_window_cells(int index, int& cols, int& rows);
/// The size of the cell area with its borders.
void compute_window_size(front_window& record);
/// Keeps the window from shrinking below the smallest terminal of its kind, in its present cells.
void apply_minimum_size(const front_window& record);
/// Gives an existing window the record's size.
void apply_window_size(front_window& record);
/// Sets every colour from `colour_table`; true when one changed.
bool update_colour_refs();

/// Makes the record's terminal current, draws all of it, and makes the main terminal current again.
void repaint_window(front_window& record);
