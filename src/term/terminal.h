#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "term/cell.h"
#include "term/screen.h"

// The inside of a terminal, for front ends. The game draws through term/screen.h.

inline constexpr int max_terminal_size = 255;

struct TermCursor {
    /// It has run off its row, or off the terminal after a resize.
    bool unusable = false;
    bool visible = false;
    int x = 0;
    int y = 0;

    bool is_shown() const { return visible && !unusable; }
    friend bool operator==(const TermCursor&, const TermCursor&) = default;
};

/// The whole contents of a terminal.
struct window_buffer {
    window_buffer() = default;
    window_buffer(int columns, int rows) : rows(rows, std::vector<TermCell>(columns)) {}

    TermCell& at(int x, int y) { return rows[y][x]; }
    const TermCell& at(int x, int y) const { return rows[y][x]; }

    TermCursor cursor;
    std::vector<std::vector<TermCell>> rows;
};

/// The rows or columns that need drawing, both ends included.
struct DirtyRange {
    int min = max_terminal_size;
    int max = -1;

    bool empty() const { return max < min; }
    void include(int position) {
        if (position < min) min = position;
        if (position > max) max = position;
    }
};

struct terminal {
    /// The front end's record of the window.
    void* owner = nullptr;
    /// It has been current once, so its start hook has run and it may draw.
    bool ready = false;
    bool full_redraw_pending = false;
    std::uint8_t blank_attr = 0;
    std::uint8_t blank_char = ' ';

    /// A ring, which is empty when head and tail meet.
    std::vector<std::uint8_t> key_queue;
    int key_head = 0;
    int key_tail = 0;

    int width = 0;
    int height = 0;
    DirtyRange dirty_rows;
    std::vector<DirtyRange> dirty_columns;

    window_buffer shown_buffer;
    window_buffer screen_buffer;
    std::optional<window_buffer> saved_buffer;
    /// What displays drawn over an already saved screen covered, the latest last.
    std::vector<window_buffer> covered_buffers;

    // The hooks act on the current terminal. `term_create` fills the five that draw; the others may stay empty.
    std::function<void(terminal&)> start_hook;
    std::function<int(int)> user_hook;
    std::function<int(TermRequest code, int value)> request_hook;
    std::function<void()> resize_hook;
    std::function<void(int x, int y)> cursor_hook;
    std::function<void(int x, int y)> big_cursor_hook;
    std::function<void(int x, int y, int count)> wipe_hook;
    std::function<void(int x, int y, Colour colour, std::string_view text)> text_hook;
    std::function<void(int x, int y, TermCell cell)> picture_hook;

    bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    bool has_keys() const { return key_head != key_tail; }

    void mark_dirty(int x, int y) {
        dirty_rows.include(y);
        dirty_columns[y].include(x);
    }
    void mark_all_dirty() {
        dirty_rows = {0, height - 1};
        dirty_columns.assign(height, {0, width - 1});
    }
};

/// Sets a terminal up afresh. Here the rows come first.
void term_create(terminal& term, int key_queue_size, int rows, int columns);
