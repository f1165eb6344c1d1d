/*
 * Counts nested displays so that they share one saved screen, with a second, covered copy for
 * inner ones that ask for it. Each save needs its restore, or the depth never returns to 0.
 */
#include "core/saved_screen.h"

#include "core/message.h"
#include "term/screen.h"

namespace {

/// Apart from `screen_saved_count`, which other code also raises to keep the map from being drawn.
int screen_save_depth = 0;

} // namespace

void save_screen_nested() {
    show_message();
    if (screen_save_depth++ == 0) term_save_screen();
    ++screen_saved_count;
}

void restore_screen_nested() {
    show_message();
    if (--screen_save_depth == 0) term_load_screen();
    --screen_saved_count;
}

// The depth is tested before `save_screen_nested` raises it; afterwards even the outermost screen
// would look nested.
SavedScreen::SavedScreen(WhenNested nested)
    : puts_back_covered_(nested == WhenNested::put_back && screen_save_depth > 0) {
    save_screen_nested();
    if (puts_back_covered_) term_keep_covered_screen();
}

SavedScreen::~SavedScreen() {
    show_message();
    if (puts_back_covered_) term_put_back_covered_screen();
    restore_screen_nested();
}

void SavedScreen::restore_and_keep() const {
    // When outermost, this loads the screen and saves it anew. When nested, it only moves the
    // counters.
    restore_screen_nested();
    save_screen_nested();
    if (!puts_back_covered_) return;
    term_put_back_covered_screen();
    term_keep_covered_screen();
}
