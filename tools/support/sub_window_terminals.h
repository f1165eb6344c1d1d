#pragma once

#include <array>

#include "term/screen.h"
#include "term/terminal.h"

/// The seven sub-windows that the window front end always has, each a terminal of its default size that draws
/// nowhere, so that a game without a window paints its sub-window views as one with a window does. They are
/// `window_terminals[1]` to `[7]` while this lives.
class SubWindowTerminals {
public:
    SubWindowTerminals();
    ~SubWindowTerminals();
    SubWindowTerminals(const SubWindowTerminals&) = delete;
    SubWindowTerminals& operator=(const SubWindowTerminals&) = delete;

private:
    std::array<terminal, window_count - 1> terminals_;
};
