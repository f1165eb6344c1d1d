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
