/*
 * Carries out the main window's menu commands, builds the menu tree and sets which items are
 * enabled and checked. A command number is looked up in one table of ranges, whose functions get
 * the window index where the command belongs to a window. The functions change window records and
 * settings shared with the rest of the program, then apply or repaint them. Commands that need the
 * game at rest test its state first, and some reach it only as a key put at the head of its queue.
 * Beginning a game or a movie never returns to the menu.
 */
#include "platform/menu_commands.h"

#include <algorithm>

#include "core/directories.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/path.h"
#include "core/process.h"
#include "core/screen_text.h"
#include "creature/character_name.h"
#include "game/run_game.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/player_turn.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/front_end.h"
#include "platform/front_requests.h"
#include "platform/front_window.h"
#include "platform/movie.h"
#include "platform/screen_saver.h"
#include "platform/tiles.h"
#include "platform/window_places.h"
#include "save/save_command.h"
#include "save/score_file.h"
#include "save/score_record.h"
#include "save/score_screen.h"
#include "term/key_queue.h"
#include "term/terminal.h"
#include "ui/screen_photo.h"
#include "world/sight/monster_light.h"
#include "world/sight/player_light.h"
#include "world/sight/view.h"

namespace {

using host::MenuItem;
namespace command = menu_command;

constexpr std::string_view not_now = "You may not do that right now.";
constexpr int redraw_key = 18;
constexpr int max_path = 1023;
constexpr int no_highlight = -1;

// Both flags are needed: game_started is set here before run_game is entered, so alone it does not
// tell that there is a character to save.
bool game_running() {
    return game_started && character_ready;
}

/// New, Open and Movie begin a game, which is possible once and only after start-up.
bool may_begin(std::string_view refusal) {
    if (!front_init_done) {
        log_line("まだ初期化中です...");
        return false;
    }
    // A movie being replayed holds the one run of the program as a game does.
    if (game_started || movie_playback_requested) {
        log_line(refusal);
        return false;
    }
    return true;
}

// Since this never returns, callers must set the path and flags beforehand. Queued keys are thrown
// away first, so that none typed earlier reaches the game.
[[noreturn]] void play_and_quit(bool new_game) {
    term_discard_keys();
    run_game(new_game);
    quit_with_code();
}

void new_game() {
    if (!may_begin("プレイ中は新しいゲームを始めることができません！")) return;
    // Set before the game runs, so that New or Open chosen from inside it is refused by may_begin.
    game_started = true;
    play_and_quit(true);
}

void open_game() {
    if (!may_begin("プレイ中はゲームをロードすることができません！")) return;
    const auto chosen = front_host->open_file(
        {.filter_name = "Save Files (*.)", .pattern = "*", .folder = save_dir, .file = savefile_path});
    // Cancelling leaves the path and the flags untouched, so a game can still be begun afterwards.
    if (!chosen) return;
    savefile_path = *chosen;
    require_file(savefile_path);
    game_started = true;
    play_and_quit(false);
}

void open_movie() {
    if (!may_begin("プレイ中はムービーをロードすることができません！")) return;
    const auto chosen = front_host->open_file(
        {.filter_name = "Grymire Movie Files (*.gmv)", .pattern = "*.gmv", .folder = user_dir, .file = savefile_path});
    if (!chosen) return;
    // The movie's path travels in the savefile variable, because open_movie_for_playback takes it
    // from there. It must be set before that call.
    savefile_path = *chosen;
    // This sets movie_playback_requested, which from then on blocks New, Open and Movie;
    // game_started is not set on this path.
    open_movie_for_playback();
    play_and_quit(false);
}

// The save happens right here, inside the game's wait for a key, so it is let through only while
// that wait is for a command. The two refusals tell having no game from being at another prompt.
void save_game() {
    if (!game_running()) {
        log_line("今、セーブすることは出来ません。");
    } else if (!awaiting_command_key) {
        log_line("今はセーブすることは出来ません。");
    } else {
        message_line_pending = false;
        save_game_with_message(player_creature, SaveReason::asked);
    }
}

/// A note on the title screen's top row. It is no message: left on the message line it would ask for a key at the
/// next one, which on the title screen is the first screen of a new game.
void put_note_on_top_row(const char* note) {
    show_message();
    clear_line_and_put_text(0, 0, note);
    term_refresh();
}

/// The scores are shown over whatever is on the screen, which may itself be a saved display, and perhaps while
/// a game ends with the score file open: both are put back as they were.
void show_scores() {
    FileDescriptor scores = open_file_descriptor(score_file_path(), FileAccess::read);
    if (!scores) {
        put_note_on_top_row("Score file unavailable.");
        return;
    }
    // From here score_file is the descriptor just opened, and the local one holds whatever was
    // open before. The second swap undoes this after the close; the early return above comes
    // before any swap, so it has nothing to undo.
    std::swap(score_file, scores);
    // Counted while the file is open, since the answer is needed only after it has been closed and
    // the screen put back.
    const bool none_yet = count_score_records(score_file) == 0;
    const window_buffer screen = current_terminal->screen_buffer;
    term_clear_all();
    show_score_page(0, max_score_count, no_highlight);
    score_file.close();
    std::swap(score_file, scores);
    current_terminal->screen_buffer = screen;
    // Putting the buffer back changes nothing on the desktop, which still shows the scores. The
    // flag makes the refresh that ends either branch below send the whole screen.
    current_terminal->full_redraw_pending = true;
    // An empty list would otherwise flash by unseen.
    if (none_yet) {
        put_note_on_top_row("まだスコアが記録されていません。");
    } else {
        term_refresh();
    }
}

void forget_lit_grids() {
    forget_player_lit_grids();
    forget_view_grids();
    forget_monster_lit_grids();
}

void toggle_sub_window(int index) {
    if (index == 0) {
        log_line("メインウィンドウは非表示にできません！");
        return;
    }
    front_window& record = window_record(index);
    // The record is flipped first; every test below reads the new state.
    record.visible = !record.visible;
    // A window hidden from the menu comes back as an ordinary one.
    if (!record.visible && record.keep_on_top) {
        record.keep_on_top = false;
        front_host->set_keep_on_top(index, false);
    }
    // A window with neither a place nor a font size of its own starts with the main window's font.
    // This comes before the window is shown, so that it does not appear in another size first.
    if (record.visible && !record.place_kept && !record.font_size_kept) take_main_window_font(record);
    if (record.visible) bring_into_sight(index);
    front_host->show_window(index, record.visible);
    // Painted last, once the window has its font and place and is on the desktop.
    if (record.visible) repaint_window(record);
}

void toggle_keep_on_top(int index) {
    if (index == 0) return;
    front_window& record = window_record(index);
    // A hidden window cannot be pinned: with visible false the result is false whatever the flag
    // was.
    record.keep_on_top = !record.keep_on_top && record.visible;
    front_host->set_keep_on_top(index, record.keep_on_top);
    // One let go from the front goes just behind the main window, whose menu let it go.
    if (!record.keep_on_top && record.visible) front_host->raise_window(main_window);
}

// The size is worked out from the record before it is applied, so callers change the record's
// fields first.
void resize_cells(front_window& record) {
    compute_window_size(record);
    apply_window_size(record);
}

void toggle_bizarre(int index) {
    front_window& record = window_record(index);
    record.bizarre = !record.bizarre;
    resize_cells(record);
}

// The field and the step are template arguments, so that each use is a plain function that fits
// the command table.
template <int front_window::*size, int change>
void change_tile(int index) {
    front_window& record = window_record(index);
    // One is the floor: narrowing a tile of width 1 gives max(0, 1), which is 1 again.
    record.*size = std::max(record.*size + change, 1);
    resize_cells(record);
}

/// The settings that need a quiet game work only at the command prompt, and make the game redraw.
bool at_prompt() {
    if (at_command_prompt) return true;
    log_line(not_now);
    return false;
}

void redraw_game() {
    // Put before the keys already waiting, so the redraw is read ahead of them.
    term_queue_key_first(redraw_key);
}

void choose_graphics(int mode) {
    // The prompt is tested first, so a refusal is logged even for the mode already chosen. At the
    // prompt, choosing the current mode does nothing, which spares a reload and a redraw.
    if (!at_prompt() || graphics_mode_wanted == static_cast<GraphicsMode>(mode)) return;
    graphics_mode_wanted = static_cast<GraphicsMode>(mode);
    react_to_settings();
    redraw_game();
}

/// The game redraws the map windows at the new width, but a refresh sends the desktop only the cells that changed,
/// and a cell left as it was would stay drawn at the old width: every shown window is painted whole.
void toggle_big_tiles() {
    if (!at_prompt()) return;
    bigtile_wanted = !bigtile_wanted;
    // The size change below works on current_terminal, and the command may arrive while another
    // terminal is current, so the main one is selected first.
    const CurrentTerminal main_terminal(window_terminals[main_window]);
    // The terminal's own width and height are passed, so the number of cells stays; the call is
    // made for the redraw it brings.
    term_change_size(current_terminal->width, current_terminal->height);
    for (front_window& record : front_windows) {
        // The main window is painted whatever its visible flag says.
        if (record.visible || window_index(record) == main_window) repaint_window(record);
    }
}

void toggle_sound() {
    if (!at_prompt()) return;
    sound_wanted = !sound_wanted;
    react_to_settings();
    redraw_game();
}

void toggle_wallpaper() {
    if (!at_prompt()) return;
    wallpaper_on = !wallpaper_on;
    load_wallpaper();
    react_to_settings();
    redraw_game();
}

void choose_wallpaper() {
    if (!at_prompt()) return;
    const auto chosen = front_host->open_file({.title = "壁紙を選んでね。",
                                               .filter_name = "Bitmap Files (*.bmp)",
                                               .pattern = "*.bmp",
                                               .file = wallpaper_file});
    if (chosen) {
        // Cut at a whole character, so a long path never ends in half of a double-byte one.
        wallpaper_file = cut_text(*chosen, max_path);
        wallpaper_on = true;
        load_wallpaper();
    }
    // Runs after a cancelled dialog too; the wallpaper and its switch are then as they were.
    react_to_settings();
    redraw_game();
}

void dump_html() {
    const auto chosen = front_host->save_file({.title = "HTMLでスクリーンダンプを保存",
                                               .filter_name = "HTML Files (*.html)",
                                               .pattern = "*.html",
                                               .folder = user_dir,
                                               .file = html_dump_path,
                                               .default_suffix = "html"});
    if (!chosen) return;
    // Remembered, so that the next dialog starts from this name.
    html_dump_path = *chosen;
    html_screen_dump(html_dump_path, false);
}

void open_help() {
    const std::string path = build_file_path(xtra_help_dir, "tolvmire.hlp");
    // The desktop is asked only when the file exists. A missing file and a desktop that cannot
    // open it both end in the messages below.
    if (is_plain_file(path) && front_host->open_with_desktop(path)) return;
    log_formatted("ヘルプファイル[%s]が見付かりません。", path_as_text(path));
    log_line("代わりにオンラインヘルプを使用してください。");
}

// Both ends are inclusive. The function gets the command's distance from the multiple of ten at or
// below the first number.
struct CommandRange {
    int first;
    int last;
    void (*run)(int offset);
};

// Adapts a function without parameters to the table's signature by dropping the offset. The action
// is a template argument because a lambda that captured it would not convert to a function
// pointer.
template <void (*action)()>
void plain(int) {
    action();
}

// The mode number is cast to GraphicsMode by choose_graphics, so the table's 0, 1 and 2 must keep
// to that type's values.
template <int mode>
void graphics(int) {
    choose_graphics(mode);
}

// The ranges do not overlap, so their order does not matter. Window commands cover offsets 0 to 7,
// and more than eight windows would need wider ranges and wider gaps between the numbers. Keeping
// on top starts at offset 1, so number 220, the main window's, matches nothing and is ignored.
constexpr CommandRange commands[] = {
    {command::new_game, command::new_game, plain<new_game>},
    {command::open_game, command::open_game, plain<open_game>},
    {command::save_game, command::save_game, plain<save_game>},
    {command::score, command::score, plain<show_scores>},
    {command::movie, command::movie, plain<open_movie>},
    {command::exit, command::exit, plain<ask_to_quit>},
    {command::show_window, command::show_window + 7, toggle_sub_window},
    {command::choose_font, command::choose_font + 7, [](int index) { choose_window_font(window_record(index)); }},
    {command::keep_on_top + 1, command::keep_on_top + 7, toggle_keep_on_top},
    {command::toggle_bizarre, command::toggle_bizarre + 7, toggle_bizarre},
    {command::wider_tiles, command::wider_tiles + 7, change_tile<&front_window::tile_width, 1>},
    {command::narrower_tiles, command::narrower_tiles + 7, change_tile<&front_window::tile_width, -1>},
    {command::taller_tiles, command::taller_tiles + 7, change_tile<&front_window::tile_height, 1>},
    {command::shorter_tiles, command::shorter_tiles + 7, change_tile<&front_window::tile_height, -1>},
    {command::graphics_none, command::graphics_none, graphics<0>},
    {command::graphics_old, command::graphics_old, graphics<1>},
    {command::graphics_new, command::graphics_new, graphics<2>},
    {command::big_tiles, command::big_tiles, plain<toggle_big_tiles>},
    {command::sound, command::sound, plain<toggle_sound>},
    {command::screen_saver, command::screen_saver, plain<toggle_screen_saver>},
    {command::whole_map, command::whole_map, plain<show_whole_map_scaled>},
    {command::wallpaper, command::wallpaper, plain<toggle_wallpaper>},
    {command::choose_wallpaper, command::choose_wallpaper, plain<choose_wallpaper>},
    {command::html_dump, command::html_dump, plain<dump_html>},
    {command::help, command::help, plain<open_help>},
};

/// An item of each window; `checked` where the item shows a setting of its window.
std::vector<MenuItem> window_items(int first, bool with_main, bool checked) {
    std::vector<MenuItem> items;
    for (int index = with_main ? main_window : 1; index < window_count; ++index) {
        items.push_back({first + index, window_menu_name(index), {}, checked});
    }
    return items;
}

MenuItem separator() {
    return {};
}

void set_item(int command, bool enabled, bool checked = false) {
    front_host->set_menu_item(command, enabled, checked);
}

} // namespace

void ask_to_quit() {
    // Without a game this call ends the program, so the lines below run only with one.
    if (!game_running()) quit_with_code();
    if (!awaiting_command_key) {
        log_line("今は終了できません。");
        return;
    }
    message_line_pending = false;
    forget_lit_grids();
    // Nothing is saved here: the game reads this key next and does the saving and quitting itself.
    term_queue_key_first(key::save_and_quit);
}

// Number 0 marks separators and items that only open a submenu; no range holds it, so it would do
// nothing if sent. The fourth value marks items that show a check, whose state comes from
// update_menu_state.
std::vector<MenuItem> main_menu() {
    return {
        {0,
         "ファイル(&F)",
         {{command::new_game, "新規(&N)"},
          {command::open_game, "開く(&O)..."},
          separator(),
          {command::save_game, "保存(&S)"},
          separator(),
          {command::score, "スコア(&C)"},
          {command::movie, "ムービー(&M)"},
          separator(),
          {command::exit, "終了(&X)"}}},
        {0,
         "ウィンドウ(&W)",
         {{0, "表示(&V)", window_items(command::show_window, true, true)},
          {0, "フォント(&F)", window_items(command::choose_font, true, false)},
          {0, "前面に固定", window_items(command::keep_on_top, false, true)},
          separator(),
          {0, "タイルの幅を広げる", window_items(command::wider_tiles, true, false)},
          {0, "タイルの幅を縮める", window_items(command::narrower_tiles, true, false)},
          {0, "タイルの高さを広げる", window_items(command::taller_tiles, true, false)},
          {0, "タイルの高さを縮める", window_items(command::shorter_tiles, true, false)}}},
        {0,
         "オプション(&O)",
         {{0,
           "グラフィクス(&G)",
           {{command::graphics_none, "なし(&N)", {}, true},
            {command::graphics_old, "旧タイル(&O)", {}, true},
            {command::graphics_new, "&Kestrelさんタイル", {}, true},
            {command::big_tiles, "タイルを2倍幅で表示", {}, true}}},
          {command::sound, "効果音(&S)", {}, true},
          {command::wallpaper, "壁紙を使う(&B)", {}, true},
          {command::choose_wallpaper, "壁紙を選択(&O)..."},
          {command::html_dump, "画面をHTMLで保存(&H)..."}}},
    };
}

void handle_menu_command(int command) {
    for (const CommandRange& range : commands) {
        if (command < range.first || command > range.last) continue;
        // The window commands count their windows from a multiple of ten.
        range.run(command - range.first / 10 * 10);
        return;
    }
}

void update_menu_state() {
    // Greyed by character_ready alone, so these items can still be chosen in states that may_begin
    // refuses with a message.
    for (const int item : {command::new_game, command::open_game}) set_item(item, !character_ready);
    set_item(command::save_game, character_ready);
    set_item(command::exit, true);
    set_item(command::score, true);
    for (int index = 0; index < window_count; ++index) {
        const front_window& record = window_record(index);
        set_item(command::show_window + index, true, record.visible);
        // Only the item that shows a window stays enabled while it is hidden, so that it can be
        // brought back; its font, pinning and tile items are greyed.
        set_item(command::choose_font + index, record.visible);
        set_item(command::keep_on_top + index, record.visible, record.keep_on_top);
        set_item(command::toggle_bizarre + index, record.visible, record.bizarre);
        for (const int first :
             {command::wider_tiles, command::narrower_tiles, command::taller_tiles, command::shorter_tiles}) {
            set_item(first + index, record.visible);
        }
    }
    // The three checks compare one variable, so at most one is set. They follow the mode asked
    // for, while the whole map item below depends on tiles being in use.
    set_item(command::graphics_none, true, graphics_mode_wanted == GraphicsMode::none);
    set_item(command::graphics_old, true, graphics_mode_wanted == GraphicsMode::old_tiles);
    set_item(command::graphics_new, true, graphics_mode_wanted == GraphicsMode::new_tiles);
    set_item(command::big_tiles, true, bigtile_wanted);
    set_item(command::sound, true, sound_wanted);
    set_item(command::wallpaper, true, wallpaper_on);
    set_item(command::whole_map, graphics_mode_active);
}
