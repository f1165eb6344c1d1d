#include "platform/window_places.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/front_window.h"
#include "platform/window_events.h"

namespace {

long long overlap(const host::Rect& a, const host::Rect& b) {
    const long long width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const long long height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

long long covered(const host::Rect& place, std::span<const host::Rect> shown) {
    long long total = 0;
    for (const host::Rect& other : shown) total += overlap(place, other);
    return total;
}

bool inside(const host::Rect& area, const host::Rect& place) {
    return place.x >= area.x && place.y >= area.y && place.x + place.width <= area.x + area.width &&
           place.y + place.height <= area.y + area.height;
}

/// The smallest rectangle that holds both.
host::Rect bounds_of(const host::Rect& a, const host::Rect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

/// A window larger than the free area keeps its top left corner on it.
host::Rect onto(const host::Rect& area, host::Rect place) {
    place.x = std::max(std::min(place.x, area.x + area.width - place.width), area.x);
    place.y = std::max(std::min(place.y, area.y + area.height - place.height), area.y);
    return place;
}

/// Where a window may go: at its first choice, or to the right of a shown window, to its left, below it or above
/// it, level with its top or left edge.
enum class Side { first_choice, right, left, below, above };
constexpr Side sides[] = {Side::right, Side::left, Side::below, Side::above};

struct Anchor {
    Side side = Side::first_choice;
    host::Rect next_to;
};

std::vector<Anchor> anchors(std::span<const host::Rect> shown) {
    std::vector<Anchor> list = {{}};
    for (const host::Rect& other : shown) {
        for (const Side side : sides) list.push_back({side, other});
    }
    return list;
}

host::Rect beside(const Anchor& anchor, host::Rect place) {
    const host::Rect& other = anchor.next_to;
    switch (anchor.side) {
    case Side::first_choice: break;
    case Side::right: place = {other.x + other.width, other.y, place.width, place.height}; break;
    case Side::left: place = {other.x - place.width, other.y, place.width, place.height}; break;
    case Side::below: place = {other.x, other.y + other.height, place.width, place.height}; break;
    case Side::above: place = {other.x, other.y - place.height, place.width, place.height}; break;
    }
    return place;
}

/// The window's first choice at `cols` x `rows` cells, its borders and frame as they are.
host::Rect with_cells(const WindowShape& shape, int cols, int rows) {
    host::Rect place = shape.outer;
    place.width -= (shape.cols - cols) * shape.cell.width;
    place.height -= (shape.rows - rows) * shape.cell.height;
    return place;
}

/// The clear place that holds the most of the window's cells, each anchor trying its widest first.
std::optional<WindowFit> clear_fit(host::Rect free_area, std::span<const host::Rect> shown, const WindowShape& shape) {
    std::optional<WindowFit> best;
    int most = 0;
    for (const Anchor& anchor : anchors(shown)) {
        for (int cols = shape.cols; cols >= shape.least_cols; --cols) {
            for (int rows = shape.rows; rows >= shape.least_rows && cols * rows > most; --rows) {
                const host::Rect place = onto(free_area, beside(anchor, with_cells(shape, cols, rows)));
                if (!inside(free_area, place) || covered(place, shown) != 0) continue;
                best = {place, cols, rows};
                most = cols * rows;
            }
        }
    }
    return best;
}

/// The place at the window's own size that the shown windows cover least. A place exactly over one of them is not
/// taken while there is another, since the window would hide there without a trace.
WindowFit least_covered(host::Rect free_area, std::span<const host::Rect> shown, const WindowShape& shape) {
    std::optional<host::Rect> best;
    long long least = 0;
    for (const Anchor& anchor : anchors(shown)) {
        const host::Rect candidate = onto(free_area, beside(anchor, shape.outer));
        if (std::ranges::find(shown, candidate) != shown.end()) continue;
        const long long cover = covered(candidate, shown);
        if (!best || cover < least) {
            best = candidate;
            least = cover;
        }
    }
    return {best.value_or(onto(free_area, shape.outer)), shape.cols, shape.rows};
}

/// The part of the screen that windows may take, when its size is known.
std::optional<host::Rect> screen_free_area() {
    const host::Display screen = front_host->display();
    if (screen.available_width <= 0 || screen.available_height <= 0) return std::nullopt;
    return host::Rect{screen.available_x, screen.available_y, screen.available_width, screen.available_height};
}

/// Where the desktop's screens lie together, or this screen's free area where that is not known.
host::Rect desktop_area(const host::Rect& free_area) {
    const host::Rect desktop = front_host->display().desktop;
    return desktop.width > 0 && desktop.height > 0 ? desktop : free_area;
}

/// A window's outer rectangle: where the desktop shows it, or where it will once it is made.
host::Rect outer_rect(int index) {
    const front_window& record = window_record(index);
    const host::Extent frame = front_host->frame_allowance(index);
    host::Rect rect = {record.window_x, record.window_y, record.outer_width + frame.width,
                       record.outer_height + frame.height};
    if (!record.created) return rect;
    const host::WindowPlace place = front_host->window_place(index);
    return {place.x, place.y, std::max(place.outer_width, rect.width), std::max(place.outer_height, rect.height)};
}

/// The window's shape as it is placed; `shrinks` lets it give up cells, down to a sub-window's fewest.
WindowShape shape_of(int index, bool shrinks) {
    const front_window& record = window_record(index);
    return {.outer = outer_rect(index),
            .cell = {record.tile_width, record.tile_height},
            .cols = record.cols,
            .rows = record.rows,
            .least_cols = shrinks ? std::min(sub_window_limits.min_cols, record.cols) : record.cols,
            .least_rows = shrinks ? std::min(sub_window_limits.min_rows, record.rows) : record.rows};
}

} // namespace

WindowFit place_in_sight(host::Rect free_area, std::span<const host::Rect> shown, const WindowShape& shape) {
    return clear_fit(free_area, shown, shape).value_or(least_covered(free_area, shown, shape));
}

void bring_into_sight(int index) {
    front_window& record = window_record(index);
    const std::optional<host::Rect> free_area = screen_free_area();
    // A place kept from a larger screen may lie wholly off this one: brought to the nearest edge, the window would
    // lie under the others as likely as not, so it is placed as if shown for the first time, cells and all. One
    // partly on the screen, or on another screen of the desktop, stays where the player put it, and comes onto a
    // screen no further than it must.
    const auto off_screen = [&](int window) {
        return free_area && window_record(window).place_kept &&
               overlap(desktop_area(*free_area), outer_rect(window)) == 0;
    };
    const bool kept_off_screen = off_screen(index);
    if (record.place_kept && !kept_off_screen) return;
    record.place_kept = true;
    if (!free_area) return;
    // The other windows as they will lie once on the screen; a sub-window still off it waits its own turn.
    std::vector<host::Rect> shown = {onto(*free_area, outer_rect(main_window))};
    for (int other = first_sub_window; other < window_count; ++other) {
        if (other != index && window_record(other).visible && window_record(other).place_kept && !off_screen(other)) {
            shown.push_back(onto(*free_area, outer_rect(other)));
        }
    }
    const WindowFit fit = place_in_sight(*free_area, shown, shape_of(index, kept_off_screen || !record.size_kept));
    set_window_cells(index, fit.cols, fit.rows);
    record.window_x = fit.outer.x;
    record.window_y = fit.outer.y;
    if (record.created) front_host->move_window(index, fit.outer.x, fit.outer.y);
}

void keep_on_screen(int index, host::Extent outer_before) {
    front_window& record = window_record(index);
    const std::optional<host::Rect> free_area = screen_free_area();
    if (!free_area || (index == main_window && main_window_maximized)) return;
    const host::Extent frame = front_host->frame_allowance(index);
    const host::WindowPlace place = record.created ? front_host->window_place(index) : host::WindowPlace{};
    const auto framed = [&](host::Extent outer) {
        return host::Rect{record.created ? place.x : record.window_x, record.created ? place.y : record.window_y,
                          outer.width + frame.width, outer.height + least_height_spare + frame.height};
    };
    const host::Rect wanted = framed({record.outer_width, record.outer_height});
    // What the player put off the screen may stay off it, as long as the new size takes no more of it there.
    if (inside(bounds_of(*free_area, framed(outer_before)), wanted)) return;
    const host::Rect kept = onto(*free_area, wanted);
    if (kept.x == wanted.x && kept.y == wanted.y) return;
    record.window_x = kept.x;
    record.window_y = kept.y;
    if (record.created) front_host->move_window(index, kept.x, kept.y);
}
