/*
 * Shows a grid of views against windows and edits window_masks in place as keys arrive. The
 * position is a pair of window and view that wraps at each edge, and the y, n and t keys act on
 * the cell there. A copy of the masks taken at the start is compared on escape, so that only
 * windows whose views changed are cleared. Window 0 is never given a view on this page, though it
 * can lose one.
 */
#include <array>
#include <string_view>

#include "core/colour.h"
#include "core/file_viewer.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keymaps.h"
#include "core/keys.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/sub_windows.h"
#include "model/pos.h"
#include "term/screen.h"
#include "ui/option_menus.h"

namespace {

// Each view is one bit of an unsigned word, so this must stay below the width of that word for the
// shifts to be valid.
constexpr int offered_views = 16;
constexpr int first_grid_column = 35;
constexpr int grid_column_step = 5;
constexpr int first_view_row = 5;

constexpr std::array<const char*, window_count> window_names = {"Quellmire", "Term-1", "Term-2", "Term-3",
                                                                "Term-4",    "Term-5", "Term-6", "Term-7"};

Colour cursor_colour(bool at_cursor) {
    return at_cursor ? Colour::light_blue : Colour::white;
}

// Window 2 stands at column 35 + 5 * 2 = 45.
int column_of(int window) {
    return first_grid_column + grid_column_step * window;
}

Flags<Window> view_bit(int view) {
    return Flags<Window>::from_word(1U << view);
}

/// The bits of every view that the page offers.
Flags<Window> offered_view_bits() {
    // For 16 views this is 0xFFFF. Bits above them lie outside the mask, so clearing with it
    // leaves them alone.
    return Flags<Window>::from_word((1U << offered_views) - 1);
}

void draw_page(int window_at, int view_at) {
    put_text_at_default(0, 0, "ウィンドウ・フラグ (<方向>で移動, tでチェンジ, y/n でセット, ESC)");
    for (int window = 0; window < window_count; ++window) {
        const std::string_view name = window_names[window];
        // Names are centred on their column and alternate between rows 2 and 3, because a name
        // such as Term-1 is six columns wide and the columns are only five apart.
        put_text_at(column_of(window) - text_width(name) / 2, 2 + window % 2, cursor_colour(window == window_at), name);
    }
    for (int view = 0; view < offered_views; ++view) {
        // A view without a name still gets its row and can be selected, so rows and bit numbers
        // stay in step.
        const char* name = window_flag_names[view] != nullptr ? window_flag_names[view] : "(未使用)";
        put_text_at(0, first_view_row + view, cursor_colour(view == view_at), name);
        for (int window = 0; window < window_count; ++window) {
            const bool shown = window_masks[window].has(view_bit(view));
            put_text_at(column_of(window), first_view_row + view, cursor_colour(window == window_at && view == view_at),
                        shown ? "X" : ".");
        }
    }
    term_move_cursor(column_of(window_at), first_view_row + view_at);
}

/// The view goes to this window alone, and the window shows that view alone.
void give_view_only_to(int window, int view) {
    // The view is taken from all windows first and given back last; in another order the clearing
    // would remove the bit just set.
    for (auto& mask : window_masks) mask.clear(view_bit(view));
    window_masks[window].clear(offered_view_bits());
    // Window 0 only loses here: it ends with none of the offered views.
    if (window != 0) window_masks[window] |= view_bit(view);
}

void repaint_changed_windows(const std::array<Flags<Window>, window_count>& before) {
    for (int window = 0; window < window_count; ++window) {
        // A window without a terminal is passed over before anything is drawn, even if its mask
        // changed.
        if (window_terminals[window] == nullptr || window_masks[window] == before[window]) continue;
        // Lives for one round of the loop, so the clear and the refresh act on this window's
        // terminal.
        const CurrentTerminal current(window_terminals[window]);
        term_clear_all();
        term_refresh();
    }
}

} // namespace

void window_flags_page() {
    // This has to be a copy; a reference would follow the edits, and no window would ever count as
    // changed.
    const auto before = window_masks;
    int window = 0;
    int view = 0;
    term_clear_all();
    while (true) {
        draw_page(window, view);
        const int key = read_key();
        // Escape keeps the edits; the copy serves only for the comparison.
        if (key == key::escape) return repaint_changed_windows(before);
        if (key == 'y' || key == 'Y') {
            if (window != 0) window_masks[window] |= view_bit(view);
        } else if (key == 'n' || key == 'N') {
            window_masks[window].clear(view_bit(view));
        } else if (key == 't' || key == 'T') {
            give_view_only_to(window, view);
        } else if (key == '?') {
            show_text_file(true, "joption.txt#Window");
            // The help text fills the screen, and draw_page writes only its own cells, so the rest
            // must be cleared.
            term_clear_all();
        } else if (const int direction = key_to_direction(key); direction != 0 && direction != direction_here) {
            const Pos step = direction_steps[direction];
            window = (window + step.x + window_count) % window_count;
            // Adding the count before the remainder keeps a step up from the first row positive:
            // (0 - 1 + 16) % 16 is 15, the last view.
            view = (view + step.y + offered_views) % offered_views;
        } else {
            beep_and_discard_keys();
        }
    }
}
