#pragma once

#include "term/screen.h"

/// What the windows answer to the game's requests. 1 for a request they do not take.
int front_request_hook(TermRequest code, int value);

/// Applies changed colours, sound, graphics and window sizes.
void react_to_settings();
