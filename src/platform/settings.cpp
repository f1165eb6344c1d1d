/*
 * Moves the front end's settings between the INI file and the global variables and window records.
 * Loading and saving each treat the global section first and then one section per window, and the
 * overloads that take an IniFile do the work without touching the disk. What loading notes about a
 * window, such as whether its font size and place came from the file, later decides which of its
 * keys are saved. Key names must therefore agree between the load and save functions.
 */
#include "platform/settings.h"

#include "core/flags.h"
#include "core/format.h"
#include "platform/front_window.h"
#include "platform/ini_file.h"

namespace {

constexpr std::string_view global_section = "Grymire";
constexpr int default_font_height = 15;
constexpr int max_font_name = 127;
constexpr int max_wallpaper_name = 1023;
// A font outside these bounds is a damaged file: its cells would not fit any screen.
constexpr int max_font_size = 128;
constexpr int max_font_weight = 1000;
// Lies outside the valid heights, so a missing entry fails the same range test as a damaged one.
constexpr int no_font_size = -1;

std::string section_of(int index) {
    return format_text("Term-%d", index);
}

// Any number but 0 counts as on; a missing key keeps the current value.
bool flag(const IniFile& ini, std::string_view section, std::string_view key, bool current) {
    return ini.integer(section, key, current ? 1 : 0) != 0;
}

/// A number of the file, or the default when it lies outside its bounds.
int bounded(const IniFile& ini, std::string_view section, std::string_view key, int missing, int low, int high) {
    const int value = ini.integer(section, key, missing);
    return value < low || value > high ? missing : value;
}

void set_flag(IniFile& ini, std::string_view section, std::string_view key, bool value) {
    ini.set(section, key, value ? "1" : "0");
}

} // namespace

void load_global_settings() {
    load_global_settings(IniFile::read(ini_file_path));
}

void load_global_settings(const IniFile& ini) {
    // Only the numbers of the two tile modes are cast; anything else in the file falls back to no
    // graphics and never becomes an invalid enum value.
    const int mode = ini.integer(global_section, "Graphics", 0);
    const bool known_mode = mode == index_of(GraphicsMode::old_tiles) || mode == index_of(GraphicsMode::new_tiles);
    graphics_mode_wanted = known_mode ? static_cast<GraphicsMode>(mode) : GraphicsMode::none;
    // Sets the wanted and the active state together; saving writes the wanted one.
    bigtile_wanted = bigtile_active = ini.integer(global_section, "Bigtile", 0) != 0;
    sound_wanted = ini.integer(global_section, "Sound", 0) != 0;
    wallpaper_on = ini.integer(global_section, "BackGround", 0) != 0;
    wallpaper_file = ini.text(global_section, "BackGroundBitmap", default_wallpaper_file, max_wallpaper_name);
    for (int index = 0; index < window_count; ++index) load_terminal_settings(ini, index);
}

void load_terminal_settings(const IniFile& ini, int index) {
    front_window& record = window_record(index);
    const std::string section = section_of(index);
    const bool sub_window = index != main_window;
    // The main window has no such key, neither here nor in saving, so the file cannot hide it.
    if (sub_window) record.visible = flag(ini, section, "Visible", record.visible);
    record.font_name = ini.text(section, "Font", default_font_name, max_font_name);
    record.bizarre = flag(ini, section, "Bizarre", record.bizarre);
    // Width and weight may be 0, which is also what a value out of bounds becomes: a FontWid of
    // 200 is read as 0. A height of 0 is refused below.
    record.font_desc.width = bounded(ini, section, "FontWid", 0, 0, max_font_size);
    // A size that is missing or damaged is none of the player's: the first window chooses one.
    const int height = ini.integer(section, "FontHgt", no_font_size);
    // Records whether the height came from the file. A FontHgt of 20 is kept; 0, 200 or no entry
    // gives 15 and leaves this false.
    record.font_size_kept = height >= 1 && height <= max_font_size;
    record.font_desc.height = record.font_size_kept ? height : default_font_height;
    record.font_desc.weight = bounded(ini, section, "FontWgt", 0, 0, max_font_weight);
    // The font's size is the default for the cell's, so the font has to be read first: FontHgt 20
    // without TileHgt gives cells 20 high.
    record.tile_width = ini.integer(section, "TileWid", record.font_desc.width);
    record.tile_height = ini.integer(section, "TileHgt", record.font_desc.height);
    // Asked of the file itself, since the numbers read below cannot tell a stored value from the
    // default. One of the two keys is enough.
    record.size_kept = ini.has(section, "NumCols") || ini.has(section, "NumRows");
    record.cols = ini.integer(section, "NumCols", record.cols);
    record.rows = ini.integer(section, "NumRows", record.rows);
    clamp_window_cells(index, record.cols, record.rows);
    main_normal_cols = record.cols;
    main_normal_rows = record.rows;
    if (!sub_window) main_window_maximized = flag(ini, section, "Maximized", main_window_maximized);
    // Saving takes a sub-window without this mark for one that was never shown.
    record.place_kept = ini.has(section, "PositionX") || ini.has(section, "PositionY");
    record.window_x = ini.integer(section, "PositionX", record.window_x);
    record.window_y = ini.integer(section, "PositionY", record.window_y);
    if (sub_window) record.keep_on_top = flag(ini, section, "PositionFix", record.keep_on_top);
}

void save_global_settings() {
    // Starts from the file as it stands, so that keys which saving passes over, such as those of a
    // window never created, are still there when it is written back.
    IniFile ini = IniFile::read(ini_file_path);
    save_global_settings(ini);
    ini.write(ini_file_path);
}

void save_global_settings(IniFile& ini) {
    ini.set(global_section, "Graphics", static_cast<int>(graphics_mode_wanted));
    set_flag(ini, global_section, "Bigtile", bigtile_wanted);
    set_flag(ini, global_section, "Sound", sound_wanted);
    set_flag(ini, global_section, "BackGround", wallpaper_on);
    // An empty name is replaced by the default, so the file names a picture even when none was
    // chosen.
    ini.set(global_section, "BackGroundBitmap", wallpaper_file.empty() ? default_wallpaper_file : wallpaper_file);
    for (int index = 0; index < window_count; ++index) save_terminal_settings(ini, index);
}

void save_terminal_settings(IniFile& ini, int index) {
    const front_window& record = window_record(index);
    // Leaves the section as it was, since the record of such a window holds nothing worth storing.
    if (!record.created) return;
    const std::string section = section_of(index);
    const bool sub_window = index != main_window;
    if (sub_window) set_flag(ini, section, "Visible", record.visible);
    // A sub-window never shown has only the first place and size of every sub-window, which would read as the
    // player's at the next start: it is placed in the clear when it is first shown. Nor is its font the player's,
    // unless the file gave it one: it takes the main window's at the next start.
    const bool never_shown = sub_window && !record.place_kept;
    // A sub-window with a FontHgt in the file but no position keeps its font entries, while its
    // size and place stay unwritten.
    const bool own_font = !never_shown || record.font_size_kept;
    if (own_font) {
        ini.set(section, "Font", record.font_desc.face.empty() ? default_font_name : record.font_desc.face);
        ini.set(section, "FontWid", record.font_desc.width);
        ini.set(section, "FontHgt", record.font_desc.height);
        ini.set(section, "FontWgt", record.font_desc.weight);
    }
    set_flag(ini, section, "Bizarre", record.bizarre);
    if (own_font) {
        // The cell size goes with the font: written alone, it would override the size that loading
        // otherwise takes from the font.
        ini.set(section, "TileWid", record.tile_width);
        ini.set(section, "TileHgt", record.tile_height);
    }
    if (sub_window) set_flag(ini, section, "PositionFix", record.keep_on_top);
    // Everything below is size and place, which must stay out of the file for a sub-window not yet
    // shown.
    if (never_shown) return;
    ini.set(section, "NumCols", sub_window ? record.cols : main_normal_cols);
    ini.set(section, "NumRows", sub_window ? record.rows : main_normal_rows);
    // The host is asked for the place at the moment of saving; the record's window_x and window_y
    // are not used here.
    const host::WindowPlace place = front_host->window_place(index);
    if (!sub_window) set_flag(ini, section, "Maximized", place.maximized);
    ini.set(section, "PositionX", place.x);
    ini.set(section, "PositionY", place.y);
}
