#pragma once

#include <span>

#include "platform/host.h"

// Where a sub-window comes up when the player has given it no place of its own.

/// A window to be placed: its outer rectangle at its present cells and first choice of place, the size of one
/// cell, and the fewest cells it may shrink to (its present cells when its size is the player's).
struct WindowShape {
    host::Rect outer;
    host::Extent cell;
    int cols = 0;
    int rows = 0;
    int least_cols = 0;
    int least_rows = 0;
};

/// Where a window goes, and the cells it has there.
struct WindowFit {
    host::Rect outer;
    int cols = 0;
    int rows = 0;
    friend bool operator==(const WindowFit&, const WindowFit&) = default;
};

/// The place for a window that the windows already `shown` leave in the clear, within the free area: its first
/// choice, or one beside one of those windows, pushed onto the free area. Where none holds it at its size it takes
/// the clear place that holds the most of its cells, never fewer than its least; where none holds even those, it
/// keeps its size and takes the place they cover least, but not one exactly over another window while there is
/// another. A tie goes to the earlier place, so a first choice in the clear stands.
WindowFit place_in_sight(host::Rect free_area, std::span<const host::Rect> shown, const WindowShape& shape);

/// Gives a sub-window that has no kept place one in sight beside the main window and the other shown sub-windows,
/// with fewer cells where the screen has no room for all of them; from then on its place is kept like one of the
/// player's. A window kept where no part of it lies on a screen, as in a home from a larger one, is placed in the
/// same way, cells and all; one kept on a screen of the desktop, wholly or in part, stays where it was put.
void bring_into_sight(int index);

/// Moves a window whose outer rectangle, at its present size, leaves the screen's free area further than it did at
/// `outer_before` (its size without the desktop's frame) back onto it, no further than it must; one larger than the
/// free area keeps its top left corner on it. A window that its new size takes no further off stays where it is.
void keep_on_screen(int index, host::Extent outer_before);
