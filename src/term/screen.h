#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "term/cell.h"

// Drawing on the current terminal. The column always comes before the row, and cells outside are ignored.
// The functions that give a bool give false outside the terminal, and when the cursor reaches the end of its row.

struct terminal;

inline constexpr int window_count = 8;

/// The main window's terminal, then those of the sub-windows; null where there is no window.
inline std::array<terminal*, window_count> window_terminals{};
inline terminal* current_terminal = nullptr;

/// The player has asked for map cells two columns wide; it takes effect at the next `term_change_size`.
inline bool bigtile_wanted = false;
inline bool bigtile_active = false;
/// The map is drawn with tiles.
inline bool graphics_mode_active = false;

/// False when it was current already.
bool term_make_current(terminal* term);

/// Makes a terminal current until the end of the scope.
class [[nodiscard]] CurrentTerminal {
public:
    explicit CurrentTerminal(terminal* term) : previous_(current_terminal) { term_make_current(term); }
    ~CurrentTerminal() { term_make_current(previous_); }
    CurrentTerminal(const CurrentTerminal&) = delete;
    CurrentTerminal& operator=(const CurrentTerminal&) = delete;

private:
    terminal* previous_;
};

/// Makes the main window's terminal current until the end of the scope, where there is one: the map, the status
/// fields and the message line belong to it, also while a sub-window's terminal is current.
inline CurrentTerminal main_terminal_current() {
    return CurrentTerminal(window_terminals[0] != nullptr ? window_terminals[0] : current_terminal);
}

/// What the game can ask of the front end.
enum TermRequest {
    REQ_EVENTS = 1, ///< Handle window events; with the value 1, wait for one.
    REQ_FLUSH = 2,  ///< Handle every pending event.
    REQ_CLEAR = 3,
    REQ_ROW_DONE = 5,
    REQ_REFRESH_DONE = 6,
    REQ_BEEP = 7,
    REQ_SOUND = 8,
    REQ_IDLE = 9, ///< Handle at most one pending event.
    REQ_APPLY_SETTINGS = 10,
    REQ_MADE_CURRENT = 12,
    REQ_DELAY = 13,
};

/// The front end's answer; -1 when it takes no requests.
int term_send_request(TermRequest code, int value = 0);
inline void term_delay(int milliseconds) {
    term_send_request(REQ_DELAY, milliseconds);
}
int term_call_user_hook();

struct TermSize {
    int width = 0;
    int height = 0;
};
TermSize term_get_size();

struct TermPoint {
    int x = 0;
    int y = 0;
};
TermPoint term_get_cursor();
bool term_move_cursor(int x, int y);
bool term_cursor_visible();
void term_set_cursor_visible(bool visible);

/// As a byte count: all of the text.
inline constexpr int whole_text = -1;
/// As a cell count: up to the right edge.
inline constexpr int rest_of_row = 255;

void term_set_cell(int x, int y, CellAttribute attr, char character, int tile_attr = 0, int tile_char = 0);
/// Stores a map cell, which takes two columns while `bigtile_active`.
void term_set_cell_wide(int x, int y, CellAttribute attr, char character, int tile_attr = 0, int tile_char = 0);
/// Stores up to `count` bytes without moving the cursor.
void term_write_string(int x, int y, int count, CellAttribute attr, std::string_view text);
/// Does not move the cursor.
bool term_put_char_at(int x, int y, CellAttribute attr, char character);

// These write at the cursor and advance it. Once it has run off its row, they write nothing until it is moved.
bool term_add_char(CellAttribute attr, char character);
bool term_add_char_wide(CellAttribute attr, char character);
bool term_add_string(int count, CellAttribute attr, std::string_view text);
inline bool term_add_string(CellAttribute attr, std::string_view text) {
    return term_add_string(whole_text, attr, text);
}

bool term_put_string_n_at(int x, int y, int count, CellAttribute attr, std::string_view text);
/// Writes up to `count` bytes downwards in white, a character to a row.
bool term_put_text_vertical(int x, int y, int count, std::string_view text);

/// Moves the cursor to (x, y) and blanks `count` cells, and the other half of any character that this cuts.
bool term_erase_cells(int x, int y, int count = rest_of_row);
void term_clear_all();

/// What the game has written at (x, y); nothing outside the terminal.
std::optional<TermCell> term_read_cell(int x, int y);

/// Brings the window up to date. False when there was nothing to do.
bool term_refresh();
void term_full_redraw();

// One level only: most code wants `SavedScreen` (core/saved_screen.h).
void term_save_screen();
void term_load_screen();
/// For a display over another that has saved the screen already: keeps what it covers, and then puts that back.
void term_keep_covered_screen();
void term_put_back_covered_screen();

enum class ResizeResult { refused, unchanged, done };
ResizeResult term_change_size(int columns, int rows);
