#include "platform/fonts.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/text.h"
#include "platform/front_window.h"
#include "platform/window_events.h"
#include "platform/window_places.h"

namespace {

/// The share of the screen's height that a first window takes.
constexpr int screen_share_num = 2;
constexpr int screen_share_den = 3;
/// Below this, text cannot be read.
constexpr int smallest_fitted_size = 8;
/// The largest font size the font dialog offers.
constexpr int largest_font_size = 128;

/// The largest font size whose cells, with the window's borders, fit the given width and height.
void fit_font_within(front_window& record, int wanted_width, int wanted_height) {
    const int rows = std::max(record.rows, 1);
    int width = 0;
    int height = 0;
    const auto fits = [&](int size) {
        record.font_desc.height = size;
        if (!create_window_font(record)) return false;
        width = record.cols * record.font_width + record.border_left + record.border_right;
        height = rows * record.font_height + record.border_top + record.border_bottom;
        return width <= wanted_width && height <= wanted_height;
    };
    // The largest size that fits, found in few tries, since making a font takes a while. A font's cell is never
    // lower than its size, so no size above `largest` fits; the first guess takes cells a quarter higher than their
    // size, as the ink of a whole character set commonly makes them, and each size tried gives the next guess, as
    // if cells grew in proportion to their sizes.
    const int largest = std::max(wanted_height / rows, smallest_fitted_size);
    int fitting = smallest_fitted_size - 1;
    int failing = largest + 1;
    int size = std::max(largest * 4 / 5, smallest_fitted_size);
    for (;;) {
        if (fits(size)) {
            fitting = size;
        } else {
            failing = size;
        }
        if (fitting + 1 >= failing) break;
        const double scale =
            std::min(double(wanted_height) / std::max(height, 1), double(wanted_width) / std::max(width, 1));
        size = std::clamp(static_cast<int>(size * scale), fitting + 1, failing - 1);
    }
    // On a screen too small for any, the smallest comes nearest.
    const int chosen = std::max(fitting, smallest_fitted_size);
    if (record.font_desc.height != chosen) fits(chosen);
}

/// The room that a window's cells have on the screen's free area, within the desktop's frame and the window's
/// borders; none where the screen's size is not known.
std::optional<host::Extent> cell_room(const front_window& record) {
    const host::Display screen = front_host->display();
    if (screen.available_width <= 0 || screen.available_height <= 0) return std::nullopt;
    const host::Extent frame = front_host->frame_allowance(window_index(record));
    return host::Extent{screen.available_width - frame.width - record.border_left - record.border_right,
                        screen.available_height - frame.height - record.border_top - record.border_bottom -
                            least_height_spare};
}

/// The largest cell with which the window's fewest cells fit the screen's free area.
host::Extent largest_cell(const front_window& record) {
    const std::optional<host::Extent> room = cell_room(record);
    if (!room) return {};
    const WindowLimits limits = window_index(record) == main_window ? main_window_limits : sub_window_limits;
    return {room->width / limits.min_cols, room->height / limits.min_rows};
}

/// The narrowest cell with which the main window's fewest cells show its whole menu bar; none for a sub-window,
/// which has no menu bar.
int least_cell_width(const front_window& record) {
    if (window_index(record) != main_window) return 0;
    const int room = front_host->menu_bar_width() - record.border_left - record.border_right;
    const int cols = main_window_limits.min_cols;
    return room > 0 ? (room + cols - 1) / cols : 0;
}

/// A window whose cells or font are kept from a larger screen, or from a font whose cells have since grown, opens
/// within the screen's free area: it loses the cells beyond its smallest size, and its font shrinks only when even
/// those do not fit.
void keep_within_screen(front_window& record) {
    const std::optional<host::Extent> room = cell_room(record);
    if (!room) return;
    record.cols = std::min(record.cols, room->width / std::max(record.font_width, 1));
    record.rows = std::min(record.rows, room->height / std::max(record.font_height, 1));
    clamp_window_cells(window_index(record), record.cols, record.rows);
    const bool fits =
        record.cols * record.font_width <= room->width && record.rows * record.font_height <= room->height;
    if (!fits) {
        fit_font_within(record, room->width + record.border_left + record.border_right,
                        room->height + record.border_top + record.border_bottom);
    }
}

/// Names the window as its menu item does; a sub-window's number stands apart from the word after it.
std::string font_dialog_title(int index) {
    return window_menu_name(index) + (index == main_window ? "のフォント" : " のフォント");
}

} // namespace

bool create_window_font(front_window& record) {
    const FontDescription& font = record.font_desc;
    const auto cell = front_host->set_window_font(
        window_index(record), {.face = font.face, .height = font.height, .width = font.width, .weight = font.weight});
    record.has_font = cell.has_value();
    if (!cell) return false;
    const bool sized = font.width != 0 && font.height != 0;
    record.font_width = sized ? font.width : cell->width;
    record.font_height = sized ? font.height : cell->height;
    return true;
}

void fit_font_to_screen(front_window& record) {
    const host::Display screen = front_host->display();
    if (screen.available_width <= 0 || screen.available_height <= 0) return;
    fit_font_within(record, screen.available_width, screen.available_height * screen_share_num / screen_share_den);
}

void set_up_window_font(front_window& record) {
    const bool main = window_index(record) == main_window;
    if (!main && !record.font_size_kept) {
        // A sub-window with no font of its own reads as well as the main window beside it, whose font is made first.
        record.font_desc = window_record(main_window).font_desc;
    } else {
        record.font_desc.face = cut_text(record.font_name, FontDescription::face_bytes);
    }
    create_window_font(record);
    if (main && !record.font_size_kept) fit_font_to_screen(record);
    keep_within_screen(record);
    record.tile_width = record.font_width;
    record.tile_height = record.font_height;
    compute_window_size(record);
}

void take_main_window_font(front_window& record) {
    set_up_window_font(record);
    apply_window_size(record);
}

void keep_menu_bar_whole(front_window& record) {
    const int least = least_cell_width(record);
    if (least == 0 || record.font_width >= least) return;
    // The settings file may keep a size that the font dialog does not offer; a font of a fixed width cannot widen.
    while (record.font_width < least && record.font_desc.width == 0 && record.font_desc.height < largest_font_size) {
        ++record.font_desc.height;
        if (!create_window_font(record)) return;
    }
    record.tile_width = record.font_width;
    record.tile_height = record.font_height;
    compute_window_size(record);
    apply_window_size(record);
}

void choose_window_font(front_window& record) {
    host::FontRequest request = {.face = record.font_desc.face,
                                 .height = record.font_desc.height,
                                 .width = record.font_desc.width,
                                 .weight = record.font_desc.weight,
                                 .largest_cell = largest_cell(record),
                                 .least_cell_width = least_cell_width(record),
                                 .title = font_dialog_title(window_index(record))};
    if (!front_host->choose_font(window_index(record), request)) return;
    record.font_desc = {.height = request.height,
                        .width = request.width,
                        .weight = request.weight,
                        .face = cut_text(request.face, FontDescription::face_bytes)};
    const host::Extent outer_before = {record.outer_width, record.outer_height};
    create_window_font(record);
    record.bizarre = true;
    // The cells that fit the screen at the new font; the window's terminal takes them with its new size.
    int cols = record.cols;
    int rows = record.rows;
    keep_within_screen(record);
    std::swap(cols, record.cols);
    std::swap(rows, record.rows);
    record.tile_width = record.font_width;
    record.tile_height = record.font_height;
    set_window_cells(window_index(record), cols, rows);
    keep_on_screen(window_index(record), outer_before);
}
