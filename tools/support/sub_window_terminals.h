#pragma once

#include <array>
#include <string>
#include <vector>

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

    /// From now on, at every `period`-th time that the game lets the window handle its events, the next sub-window
    /// in turn grows or shrinks by a row, as when the player drags its edge: the window resizes its terminal there and
    /// then, with that terminal current. 0 for never.
    void resize_now_and_then(int period) { resize_period_ = period; }
    /// To be called with every request that the main terminal receives.
    void on_request(TermRequest code);

    /// A line for each sub-window that shows something, though none of the views is given to it.
    std::vector<std::string> faults() const;

private:
    std::array<terminal, window_count - 1> terminals_;
    int resize_period_ = 0;
    int event_requests_ = 0;
    std::size_t resizes_ = 0;
};
