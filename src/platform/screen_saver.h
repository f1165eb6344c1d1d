#pragma once

#include "platform/host.h"

// A black window over the whole screen, gone at the first key, click or larger movement of the pointer.

inline bool screensaver_window = false;

/// Opens the screen saver, or closes it when it is open.
void toggle_screen_saver();
/// What the screen saver's window does with its input.
void screen_saver_event(host::SaverInput input, int x, int y);
