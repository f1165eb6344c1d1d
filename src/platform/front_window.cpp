/*
 * Keeps the window records: fills in their defaults, turns cells into pixel sizes and passes those
 * to the host. A change of cells or font goes first through `compute_window_size`, which limits
 * the cells and works out the size in the record, then through `apply_window_size`, which gives it
 * to the window and repaints. The records live in one global array, and a record's position there
 * is its window number.
 */
#include "platform/front_window.h"

#include <algorithm>

#include "core/colour.h"
#include "core/format.h"

namespace {

constexpr int main_key_queue = 1024;
constexpr int sub_key_queue = 16;
constexpr int default_rows = 24;
constexpr int default_cols = 80;
constexpr int main_border = 2;
constexpr int sub_border = 1;
constexpr host::WindowPlace main_default_place = {210, 140};
constexpr int sub_step_x = 30;
constexpr int sub_step_y = 20;

void set_main_defaults(front_window& record) {
    record.title = "Quellmire";
    record.key_queue_size = main_key_queue;
    record.visible = true;
    record.border_left = record.border_top = record.border_right = record.border_bottom = main_border;
    record.window_x = main_default_place.x;
    record.window_y = main_default_place.y;
}

// Sub-windows form a cascade with the highest number at the corner: 7 opens at (0, 0), 6 at (30,
// 20) and 1 at (180, 120). The main window's default place, (210, 140), is the next step.
void set_sub_defaults(front_window& record, int index) {
    record.title = format_text("Term-%d", index);
    record.key_queue_size = sub_key_queue;
    record.border_left = record.border_top = record.border_right = record.border_bottom = sub_border;
    record.window_x = (window_count - 1 - index) * sub_step_x;
    record.window_y = (window_count - 1 - index) * sub_step_y;
}

} // namespace

std::string window_menu_name(int index) {
    return index == main_window ? "メインウィンドウ" : format_text("サブウィンドウ %d", index);
}

// Works by distance from the start of the array, so the reference must be to an element of
// `front_windows`, not to a copy.
int window_index(const front_window& record) {
    return static_cast<int>(&record - front_windows.data());
}

front_window& owner_of(const terminal& term) {
    return *static_cast<front_window*>(term.owner);
}

front_window& current_window() {
    return owner_of(*current_terminal);
}

void set_default_window_records() {
    for (int index = 0; index < window_count; ++index) {
        front_window& record = front_windows[index];
        // Clears the terminal, the font and `created` along with the rest, so this belongs before
        // any window is opened.
        record = front_window{};
        record.rows = default_rows;
        record.cols = default_cols;
        record.bizarre = true;
        if (index == main_window) {
            set_main_defaults(record);
        } else {
            set_sub_defaults(record, index);
        }
    }
}

// Changes the caller's values in place: a sub-window asked for 10 by 2 cells gets 20 by 3.
void clamp_window_cells(int index, int& cols, int& rows) {
    const WindowLimits limits = index == main_window ? main_window_limits : sub_window_limits;
    cols = std::clamp(cols, limits.min_cols, max_window_cells);
    rows = std::clamp(rows, limits.min_rows, max_window_cells);
}

// Takes the cell size from the font set before. For a main window of 80 by 24 cells of 8 by 16
// pixels with borders of 2, the size is 644 by 388. A cell size of 0 counts as 1.
void compute_window_size(front_window& record) {
    clamp_window_cells(window_index(record), record.cols, record.rows);
    record.tile_width = std::max(record.tile_width, 1);
    record.tile_height = std::max(record.tile_height, 1);
    record.outer_width = record.tile_width * record.cols + record.border_left + record.border_right;
    record.outer_height = record.tile_height * record.rows + record.border_top + record.border_bottom;
    // Before the window exists the host has no place to report, and the one from the defaults or
    // the INI file must stand.
    if (!record.created) return;
    const host::WindowPlace place = front_host->window_place(window_index(record));
    record.window_x = place.x;
    record.window_y = place.y;
}

// With main window cells of 8 by 16 pixels the least size is 644 by 389, the last pixel being the
// spare row. It depends on the cell size, so a new font needs a new call.
void apply_minimum_size(const front_window& record) {
    const int index = window_index(record);
    const WindowLimits limits = index == main_window ? main_window_limits : sub_window_limits;
    front_host->set_minimum_client_size(
        index, limits.min_cols * record.tile_width + record.border_left + record.border_right,
        limits.min_rows * record.tile_height + record.border_top + record.border_bottom + least_height_spare);
}

void apply_window_size(front_window& record) {
    if (!record.created) return;
    const int index = window_index(record);
    apply_minimum_size(record);
    // The host may report the new size while it is being set; the flag marks that event as the
    // front end's own.
    record.resizing = true;
    front_host->set_client_size(index, record.outer_width, record.outer_height);
    record.resizing = false;
    repaint_window(record);
}

bool update_colour_refs() {
    bool changed = false;
    for (std::size_t i = 0; i < colour_table.size(); ++i) {
        const host::Rgb wanted = {colour_table[i].red, colour_table[i].green, colour_table[i].blue};
        // `|=` keeps an earlier change while the loop goes on, so every colour is stored even
        // after the first difference.
        changed |= colour_refs[i] != wanted;
        colour_refs[i] = wanted;
    }
    return changed;
}
