/*
 * Passes what the host reports about the windows to the game: typed text goes byte by byte into
 * the key queue, a new client size becomes a new count of terminal cells, and menu, mouse, palette
 * and saver events go straight to their handlers. A size event runs from `cells_for_client`
 * through `change_cells` to a repaint, while `set_window_cells` works the other way, from chosen
 * cells to the window's size. The `resizing` flag in a window's record makes `resized` ignore size
 * events that arrive while that window is already being handled here.
 */
#include "platform/window_events.h"

#include "core/message.h"
#include "core/process.h"
#include "creature/pending.h"
#include "game/loop/passes.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "platform/drawing.h"
#include "platform/front_window.h"
#include "platform/menu_commands.h"
#include "platform/palette.h"
#include "platform/screen_saver.h"
#include "platform/selection.h"
#include "platform/special_keys.h"
#include "save/play_record.h"
#include "save/savefile.h"
#include "term/key_queue.h"
#include "term/terminal.h"

namespace {

void queue_text(std::string_view cp932) {
    // The flag swallows one whole text, however many bytes it has, and is spent by doing so.
    if (skip_next_char) {
        skip_next_char = false;
        return;
    }
    for (const char byte : cp932) {
        // The cast keeps CP932 bytes of 0x80 and above from turning negative where char is signed.
        if (byte != 0) term_queue_key(static_cast<unsigned char>(byte));
    }
}

bool change_cells(front_window& record, int cols, int rows) {
    if (cols == record.cols && rows == record.rows) return false;
    record.cols = cols;
    record.rows = rows;
    // `term_change_size` takes no terminal, so the record's own has to be the current one during
    // the call.
    const CurrentTerminal resized(&record.term);
    term_change_size(cols, rows);
    return true;
}

/// The sub-windows go with the main window: hidden while it is minimized or the program is in the background.
void show_sub_windows(bool shown) {
    for (int index = first_sub_window; index < window_count; ++index) {
        front_window& record = window_record(index);
        // A sub-window that the player closed has `visible` false and so stays hidden when the
        // others come back.
        if (!record.visible || !record.created) continue;
        record.resizing = true;
        front_host->show_window(index, shown);
        record.resizing = false;
    }
}

void main_window_resized(int client_width, int client_height, host::SizeKind kind) {
    front_window& record = window_record(main_window);
    main_window_minimized = kind == host::SizeKind::minimized;
    // Returning here keeps the terminal's cells as they were, instead of fitting them to a
    // minimized client area.
    if (main_window_minimized) {
        show_sub_windows(false);
        return;
    }
    int cols = 0, rows = 0;
    cells_for_client(main_window, client_width, client_height, cols, rows);
    const bool changed = change_cells(record, cols, rows);
    // Needed even when the cell count is unchanged, since the strip left over beyond the last
    // whole cell may have grown.
    clear_beyond_cells(record, client_width, client_height);
    if (changed) {
        // Only a restored size is remembered as the normal one; a maximized size must not replace
        // it.
        if (kind == host::SizeKind::restored) {
            main_normal_cols = cols;
            main_normal_rows = rows;
        }
        repaint_window(record);
    }
    show_sub_windows(true);
}

void refill_sub_windows() {
    window_word |= all_window_contents;
    // Before the character is ready the bits just stay set in `window_word`.
    if (character_ready) process_window_flags();
}

void sub_window_resized(int index, int client_width, int client_height) {
    front_window& record = window_record(index);
    record.resizing = true;
    int cols = 0, rows = 0;
    cells_for_client(index, client_width, client_height, cols, rows);
    const bool changed = change_cells(record, cols, rows);
    clear_beyond_cells(record, client_width, client_height);
    if (changed) {
        repaint_window(record);
        refill_sub_windows();
    }
    record.resizing = false;
}

} // namespace

void cells_for_client(int index, int client_width, int client_height, int& cols, int& rows) {
    const front_window& record = window_record(index);
    // The division drops a partial cell: with a border of 4 and tiles 8 wide, a client width of
    // 650 gives 646 / 8 = 80 columns. The tile size must not be zero.
    cols = (client_width - record.border_left) / record.tile_width;
    rows = (client_height - record.border_top) / record.tile_height;
    clamp_window_cells(index, cols, rows);
}

void set_window_cells(int index, int cols, int rows) {
    front_window& record = window_record(index);
    // A window not yet made only has its numbers recorded; there is no terminal to resize or
    // repaint yet.
    if (!record.created) {
        record.cols = cols;
        record.rows = rows;
        compute_window_size(record);
        return;
    }
    const bool changed = change_cells(record, cols, rows);
    if (changed && index == main_window && !main_window_maximized) {
        main_normal_cols = cols;
        main_normal_rows = rows;
    }
    compute_window_size(record);
    apply_window_size(record);
    if (changed) refill_sub_windows();
}

void WindowEvents::key_down(int, const host::KeyEvent& key) {
    // A held key must not run ahead of the game.
    if (key.repeat && current_terminal->has_keys()) return;
    // A key that went in as a trigger types nothing more: what it would type (Delete's 0x7F, a keypad digit,
    // Alt with a letter) is the trigger's to give through its macro.
    if (encode_special_key(key)) {
        // This path does not reach `queue_text`, so a flag left set would swallow the text of a
        // later key.
        skip_next_char = false;
        return;
    }
    queue_text(key.text);
}

void WindowEvents::text_input(int, std::string_view cp932) {
    queue_text(cp932);
}

void WindowEvents::menu_command(int command) {
    handle_menu_command(command);
}

void WindowEvents::menu_opening() {
    update_menu_state();
}

void WindowEvents::resized(int window, int client_width, int client_height, host::SizeKind kind) {
    front_window& record = window_record(window);
    // `window_terminals` is checked as well, because both resize paths go on to change the
    // window's terminal.
    if (!record.created || record.resizing || window_terminals[window] == nullptr) return;
    if (window == main_window) {
        main_window_maximized = kind == host::SizeKind::maximized;
        main_window_resized(client_width, client_height, kind);
    } else {
        sub_window_resized(window, client_width, client_height);
    }
}

void WindowEvents::close_requested(int window) {
    if (window == main_window) {
        ask_to_quit();
        return;
    }
    front_window& record = window_record(window);
    record.visible = false;
    front_host->show_window(window, false);
}

void WindowEvents::mouse(int window, host::MouseAction action, int x, int y) {
    if (window != main_window) return;
    switch (action) {
    case host::MouseAction::press: begin_selection(x, y); break;
    case host::MouseAction::move: extend_selection(x, y); break;
    case host::MouseAction::release: finish_selection(); break;
    }
}

void WindowEvents::activated(bool active) {
    // Activation must not bring the sub-windows up while the main window is still minimized.
    if (!main_window_minimized) show_sub_windows(active);
}

void WindowEvents::palette_changed(int window) {
    realize_game_palette(window);
}

void WindowEvents::screen_saver_input(host::SaverInput input, int x, int y) {
    screen_saver_event(input, x, y);
}

void WindowEvents::session_ending() {
    if (game_started && character_ready) {
        // The record is prepared before the save, which writes `is_dead` and `death_cause` with
        // the creature. With hp below 0 the player is stored as not dead. Without a running game
        // and a ready character nothing is saved, and the program just quits.
        message_line_pending = false;
        if (player_creature.hp < 0) player_creature.is_dead = false;
        record_play_event(PlayEvent::time_stamp, 0, "----ゲーム中断----");
        panic_save_mark = 1;
        player_creature.death_cause = "(緊急セーブ)";
        save_game_file();
    }
    quit_with_code();
}
