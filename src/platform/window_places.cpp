#include "platform/window_places.h"

#include <algorithm>
#include <vector>

#include "platform/front_window.h"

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

/// A window larger than the free area keeps its top left corner on it.
host::Rect onto(const host::Rect& area, host::Rect place) {
    place.x = std::max(std::min(place.x, area.x + area.width - place.width), area.x);
    place.y = std::max(std::min(place.y, area.y + area.height - place.height), area.y);
    return place;
}

/// To the right of a window, to its left, below it and above it, level with its top or left edge.
std::vector<host::Rect> beside(const host::Rect& other, host::Rect place) {
    std::vector<host::Rect> places(4, place);
    places[0].x = other.x + other.width;
    places[0].y = places[1].y = other.y;
    places[1].x = other.x - place.width;
    places[2].y = other.y + other.height;
    places[2].x = places[3].x = other.x;
    places[3].y = other.y - place.height;
    return places;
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

} // namespace

WindowFit place_in_sight(host::Rect free_area, std::span<const host::Rect> shown, const WindowShape& shape) {
    const host::Rect first_choice = shape.outer;
    host::Rect best = onto(free_area, first_choice);
    long long least = covered(best, shown);
    for (const host::Rect& other : shown) {
        for (const host::Rect& place : beside(other, first_choice)) {
            const host::Rect candidate = onto(free_area, place);
            const long long cover = covered(candidate, shown);
            if (cover < least) {
                best = candidate;
                least = cover;
            }
        }
    }
    return {best, shape.cols, shape.rows};
}

void bring_into_sight(int index) {
    front_window& record = window_record(index);
    if (record.place_kept) return;
    record.place_kept = true;
    const host::Display screen = front_host->display();
    if (screen.available_width <= 0 || screen.available_height <= 0) return;
    std::vector<host::Rect> shown = {outer_rect(main_window)};
    for (int other = first_sub_window; other < window_count; ++other) {
        if (other != index && window_record(other).visible && window_record(other).place_kept) {
            shown.push_back(outer_rect(other));
        }
    }
    const host::Rect free_area = {screen.available_x, screen.available_y, screen.available_width,
                                  screen.available_height};
    const WindowShape shape = {.outer = outer_rect(index),
                               .cell = {record.tile_width, record.tile_height},
                               .cols = record.cols,
                               .rows = record.rows,
                               .least_cols = record.cols,
                               .least_rows = record.rows};
    const host::Rect place = place_in_sight(free_area, shown, shape).outer;
    record.window_x = place.x;
    record.window_y = place.y;
    if (record.created) front_host->move_window(index, place.x, place.y);
}
