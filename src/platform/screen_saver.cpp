/*
 * Opens and closes the saver window through front_host, and closes it on a key, a button, a close
 * request or a large pointer movement. The flag screensaver_window ties this together: it is set
 * only once the host has made the window, and input that arrives while it is false is dropped.
 */
#include "platform/screen_saver.h"

#include <cstdlib>
#include <optional>

#include "core/process.h"
#include "platform/front_window.h"

namespace {

/// A smaller movement of the pointer is a nudge of the desk, not the player coming back.
constexpr int pointer_slack = 40;

struct Point {
    int x;
    int y;
};
std::optional<Point> last_pointer;

void close_screen_saver() {
    if (!screensaver_window) return;
    front_host->destroy_screen_saver();
    screensaver_window = false;
    // A position kept from this run could make the first report after the next opening look like a
    // movement.
    last_pointer.reset();
}

} // namespace

void toggle_screen_saver() {
    if (screensaver_window) {
        close_screen_saver();
        return;
    }
    if (!front_host->create_screen_saver("Grymire Screensaver")) {
        log_line("ウィンドウを作成出来ません");
        return;
    }
    screensaver_window = true;
}

void screen_saver_event(host::SaverInput input, int x, int y) {
    if (!screensaver_window) return;
    switch (input) {
    case host::SaverInput::pointer_moved: {
        // The first report only sets a position. Later ones are compared with the report just
        // before: 100 to 140 stays open, 100 to 141 closes.
        const bool moved = last_pointer && (std::abs(x - last_pointer->x) > pointer_slack ||
                                            std::abs(y - last_pointer->y) > pointer_slack);
        last_pointer = Point{x, y};
        if (moved) close_screen_saver();
        return;
    }
    case host::SaverInput::button:
    case host::SaverInput::key:
    case host::SaverInput::close: close_screen_saver(); return;
    }
}
