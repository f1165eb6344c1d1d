/*
 * Brings the windowed game up on a host and ends the process. Start-up runs in a fixed order:
 * hooks, library folders, colours, windows, wallpaper, game data; then a savefile from the command
 * line is played, or the event loop waits for the menus. Later steps read globals that earlier
 * ones fill: `front_host`, the directory paths, the window records and `window_terminals`. Errors
 * on the way go through the log and quit hooks, which are exchanged once the windows exist.
 */
#include "platform/front_end.h"

#include <cstdlib>
#include <filesystem>

#include "core/colour.h"
#include "core/directories.h"
#include "core/encoding.h"
#include "core/path.h"
#include "core/process.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "data/front_end_names.h"
#include "data/startup.h"
#include "game/run_game.h"
#include "game/signals.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/front_requests.h"
#include "platform/front_window.h"
#include "platform/menu_commands.h"
#include "platform/palette.h"
#include "platform/settings.h"
#include "platform/tiles.h"
#include "platform/window_events.h"
#include "platform/window_places.h"
#include "term/terminal.h"

namespace {

constexpr std::string_view missing_directory = "必要なディレクトリ[%s]が見あたりません。";
constexpr std::string_view missing_file = "必要なファイル[%s]が見あたりません。";
constexpr int start_prompt_row = 23;
constexpr int start_prompt_column = 8;
// Counts the dot too, so an extension is recognised when it has exactly three characters after the
// dot.
constexpr std::size_t extension_length = 4;
constexpr int cursor_colour = 11;

// Until the windows and the wallpaper are there, a box belongs to no window and nothing needs saving. The exit
// code says whether something went wrong.

void warn_box_early(std::string_view text) {
    front_host->message_box("警告！", text, false);
}

// An empty text is still a text: it shows a box and ends with the failure code. Without a text
// there is no box and the code is success.
void quit_box_early(std::optional<std::string_view> text) {
    if (text) front_host->message_box("エラー！", *text, false);
    std::exit(text ? EXIT_FAILURE : EXIT_SUCCESS);
}

void warn_box(std::string_view text) {
    front_host->message_box("警告！", text, true);
}

// What to do about a folder that is not there: make it, or end the program.
enum class Need { create, require };

// Makes one level at a time, so the parent must exist already. A plain file under the folder's
// name also ends the program, since `create_directory` then makes nothing and returns false.
void need_directory(const std::string& path, Need need) {
    if (is_directory(path)) return;
    if (need == Need::require) quit_formatted(missing_directory, path_as_text(path));
    std::error_code error;
    if (!std::filesystem::create_directory(path, error)) {
        quit_formatted("Unable to create directory:\n%s", path_as_text(path));
    }
}

// Reads the directory globals, so `init_directory_paths` must have run before.
void check_library_folders() {
    need_directory(apex_dir, Need::create);
    need_directory(bone_dir, Need::create);
    // A library without edit files must bring its compiled tables.
    need_directory(data_dir, is_directory(edit_dir) ? Need::create : Need::require);
    need_directory(file_dir, Need::require);
    need_directory(help_dir, Need::create);
    need_directory(info_dir, Need::create);
    need_directory(pref_dir, Need::require);
    need_directory(save_dir, Need::create);
    need_directory(user_dir, Need::require);
    need_directory(xtra_dir, Need::require);
}

void create_window_terminal(int index) {
    front_window& record = window_record(index);
    term_create(record.term, record.key_queue_size, record.rows, record.cols);
    record.term.blank_attr = 1;
    record.term.blank_char = ' ';
    install_window_hooks(record);
    // Other code takes a null entry here to mean that the window has no terminal, so it is filled
    // once the terminal is made and its hooks are installed. The pointer leads into the record
    // itself: resetting the records after this would wipe a terminal in use.
    window_terminals[index] = &record.term;
}

// The record must have its size from `set_up_window_font` by now. Its outer size covers the cells
// and their borders but not the desktop's frame, which is why it is passed as the client size.
void open_window(int index) {
    front_window& record = window_record(index);
    const host::WindowSpec spec = {.title = record.title,
                                   .x = record.window_x,
                                   .y = record.window_y,
                                   .client_width = record.outer_width,
                                   .client_height = record.outer_height,
                                   .tool = index != main_window};
    if (!front_host->create_window(index, spec)) {
        quit_with_code(index == main_window ? "メインウィンドウの作成に失敗しました"
                                            : "サブウィンドウに作成に失敗しました");
    }
    // From here on `compute_window_size` reads the window's place back from the host, and
    // `apply_window_size` resizes the real window instead of returning at once.
    record.created = true;
    apply_minimum_size(record);
    create_window_terminal(index);
}

// Writes to the current terminal, which `create_windows` has left as the main window's. Row 23 is
// the last of the 24 rows that the main window has at least.
void show_start_prompt() {
    term_erase_cells(start_prompt_column, start_prompt_row);
    term_put_string_n_at(start_prompt_column, start_prompt_row, whole_text, Colour::white,
                         "[ファイル] メニューの [新規] または [開く] を選択してください。");
    term_refresh();
}

// Returns only for an empty name, and the caller then goes on to the menus. Otherwise the name is
// appended to what `savefile_path` already holds, the game is played, and the process ends.
void open_savefile_from_command_line(const std::string& savefile) {
    if (savefile.empty()) return;
    savefile_path += savefile;
    require_file(savefile_path);
    // Set before the game runs, because the events handled during play must already see a game in
    // progress.
    game_started = true;
    run_game(false);
    quit_with_code();
}

} // namespace

void quit_and_clean_up(std::optional<std::string_view> text) {
    if (text) front_host->message_box("エラー！", *text, true);
    if (!giving_way_to_another_copy) save_global_settings();
    std::exit(text ? EXIT_FAILURE : EXIT_SUCCESS);
}

// "play.exe" gives "play.INI", and "play" also gives "play.INI"; "play.json" has no dot four
// characters from its end and gives "play.json.INI". The dot is looked for in the last path
// component alone, so one in a folder's name does not count. Without a separator, `npos + 1` wraps
// to 0 and the whole path is the name.
std::string ini_path_for(std::string_view program_path) {
    const std::string_view name = program_path.substr(program_path.find_last_of(path_separator) + 1);
    const bool has_extension = name.size() > extension_length && name[name.size() - extension_length] == '.';
    const std::string_view stem =
        has_extension ? program_path.substr(0, program_path.size() - extension_length) : program_path;
    return std::string(stem) + ".INI";
}

bool is_plain_file(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Drops one trailing separator before asking, but leaves a path of a single character whole, so
// that the root stays the root. An error while asking counts as no directory instead of throwing.
bool is_directory(const std::string& path) {
    std::error_code error;
    std::string_view trimmed = path;
    if (trimmed.size() > 1 && trimmed.ends_with(path_separator)) trimmed.remove_suffix(1);
    return std::filesystem::is_directory(std::string(trimmed), error);
}

void require_file(const std::string& path) {
    if (!is_plain_file(path)) quit_formatted(missing_file, path_as_text(path));
}

void locate_lib_directories(std::string_view program_path) {
    program_name = program_path;
    ini_file_path = ini_path_for(program_path);
    const auto slash = program_path.find_last_of(path_separator);
    // Keeps the separator at its end. A program path without one gives an empty folder, so "lib"
    // is then looked for in the working directory.
    const std::string folder(slash == std::string_view::npos ? std::string_view{} : program_path.substr(0, slash + 1));
    const std::string library = folder + "lib" + path_separator;
    if (!is_directory(library)) quit_formatted(missing_directory, path_as_text(library));
    init_directory_paths(library);
    check_library_folders();

    require_file(build_file_path(file_dir, "news_j.txt"));
    graf_dir = build_file_path(xtra_dir, "graf");
    // Lies inside `xtra_dir`, which `check_library_folders` has required just before.
    need_directory(graf_dir, Need::require);
    sound_dir = build_file_path(xtra_dir, "sound");
    need_directory(sound_dir, Need::create);
    xtra_help_dir = build_file_path(xtra_dir, "help");
}

std::string screen_utf8(int window) {
    const terminal* term = window_terminals[window];
    if (term == nullptr) return {};
    std::string text;
    for (int y = 0; y < term->height; ++y) {
        std::string row;
        for (const TermCell cell : term->screen_buffer.rows[y]) {
            const bool blank = cell.is_filler() || cell.character == 0;
            row += blank ? ' ' : cell.is_picture() ? '?' : static_cast<char>(cell.character);
        }
        // In a row of blanks nothing is found, `npos + 1` wraps to 0, and the whole row is erased,
        // leaving an empty line.
        row.erase(row.find_last_not_of(' ') + 1);
        text += row + '\n';
    }
    // Converted in one piece at the end, because a double-byte character lies across two cells and
    // its single bytes mean nothing to the conversion.
    return cp932_to_utf8(text);
}

// Defaults come first, the INI file's settings over them, and the fonts last, since they give the
// cells from which the window sizes follow. The colours must be set before the call, as the
// cursor's colour is copied from them.
void create_windows() {
    set_default_window_records();
    load_global_settings();
    for (front_window& record : front_windows) set_up_window_font(record);
    // A sub-window that opens without a place of the player's opens where the main window leaves it in sight.
    for (int index = first_sub_window; index < window_count; ++index) {
        if (window_record(index).visible) bring_into_sight(index);
    }
    // The sub-windows are opened before the main window, which is raised at the end and so starts
    // in front of them.
    for (int index = window_count - 1; index >= first_sub_window; --index) {
        open_window(index);
        front_window& record = window_record(index);
        if (record.visible) front_host->show_window(index, true);
        if (record.keep_on_top) front_host->set_keep_on_top(index, true);
    }
    open_window(main_window);
    front_host->set_menu(main_menu());
    // Noted before the window is shown, perhaps maximized, so that the normal size is not lost to
    // the maximized one.
    main_normal_cols = window_record(main_window).cols;
    main_normal_rows = window_record(main_window).rows;
    term_make_current(window_terminals[main_window]);
    // Has to follow `set_menu`, for without a menu the bar has no width to measure, and comes
    // before showing so that the window appears at its final size.
    keep_menu_bar_whole(window_record(main_window));
    front_host->show_window(main_window, true, main_window_maximized);
    front_host->raise_window(main_window);
    create_palette();
    cursor_brush = colour_refs[cursor_colour];
    // Drawing reaches the screen when the host handles events, so this shows the windows before
    // the loading that follows.
    front_host->pump_events(false);
}

void run_front_end(host::Host& host, const std::string& program_path, const std::string& savefile) {
    static WindowEvents events;
    front_host = &host;
    host.set_events(&events);
    // These hooks show their boxes through `front_host`, so it is set first.
    log_hook = warn_box_early;
    quit_hook = quit_box_early;
    fatal_hook = quit_box_early;
    locate_lib_directories(program_path);
    read_display_kind();
    update_colour_refs();
    store_sixteen_colour_indexes();
    create_windows();
    load_wallpaper();
    log_hook = warn_box;
    quit_hook = quit_and_clean_up;
    fatal_hook = quit_and_clean_up;
    // The preference files ask after the system and the keyboard.
    system_name = "win";
    keyboard_name = host.japanese_keyboard() ? "JAPAN" : "0";
    install_signal_handlers();

    init_game_data();
    front_init_done = true;
    open_savefile_from_command_line(savefile);
    show_start_prompt();
    // Sleeps until the host has an event, then acts on signals noted meanwhile. The loop has no
    // exit of its own.
    for (;;) {
        host.pump_events(true);
        act_on_noted_signals();
    }
}
