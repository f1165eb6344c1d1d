#pragma once

#include <span>

#include "platform/host.h"

// Where a sub-window comes up when the player has given it no place of its own.

/// The place of a window of `first_choice`'s size that the windows already `shown` cover least, within the free
/// area: its first choice, or one beside one of those windows, pushed onto the free area. A tie goes to the earlier
/// of these, so a first choice in the clear stands.
host::Rect place_in_sight(host::Rect free_area, std::span<const host::Rect> shown, host::Rect first_choice);

/// Gives a sub-window that has no kept place one in sight beside the main window and the other shown sub-windows;
/// from then on its place is kept like one of the player's.
void bring_into_sight(int index);
