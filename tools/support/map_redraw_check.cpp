#include "support/map_redraw_check.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/format.h"
#include "core/random.h"
#include "core/saved_screen.h"
#include "core/scoped_value.h"
#include "creature/pending.h"
#include "game/loop/passes.h"
#include "game/panel.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/grid.h"
#include "support/random_mark.h"
#include "support/scripted_terminal.h"
#include "term/screen.h"
#include "term/terminal.h"
#include "world/geometry.h"
#include "world/map/appearance.h"
#include "world/map/drawing.h"

namespace {

constexpr int cells_described = 8;

/// What the game has written on a terminal and what waits to be painted, put back at the end of the scope.
class KeptTerminal {
public:
    explicit KeptTerminal(terminal& term)
        : term_(term), screen_(term.screen_buffer), dirty_rows_(term.dirty_rows), dirty_columns_(term.dirty_columns),
          full_redraw_pending_(term.full_redraw_pending) {}
    ~KeptTerminal() {
        term_.screen_buffer = screen_;
        term_.dirty_rows = dirty_rows_;
        term_.dirty_columns = dirty_columns_;
        term_.full_redraw_pending = full_redraw_pending_;
    }
    KeptTerminal(const KeptTerminal&) = delete;
    KeptTerminal& operator=(const KeptTerminal&) = delete;

    const window_buffer& screen() const { return screen_; }

private:
    terminal& term_;
    window_buffer screen_;
    DirtyRange dirty_rows_;
    std::vector<DirtyRange> dirty_columns_;
    bool full_redraw_pending_;
};

/// What the player sees of a cell: a picture whole, text by its colour and byte, and nothing of a blank or of text
/// in the colour of the background.
TermCell as_seen(TermCell cell) {
    if (cell.is_filler() || cell.is_picture()) return cell;
    if (cell.colour() == Colour::dark || cell.character == ' ' || cell.character == 0) return {};
    return {static_cast<std::uint8_t>(cell.colour()), cell.character};
}

std::string cell_text(TermCell cell) {
    const TermCell seen = as_seen(cell);
    if (seen == TermCell{}) return "blank";
    if (seen.is_filler()) return "the right half of a picture";
    if (seen.is_picture())
        return format_text("picture %02X/%02X on %02X/%02X", seen.attr, seen.character, seen.tile_attr, seen.tile_char);
    const bool printable = seen.character > ' ' && seen.character < 0x7F;
    return printable ? format_text("'%c' in colour %d", seen.character, seen.attr)
                     : format_text("byte %02X in colour %d", seen.character, seen.attr);
}

int map_cell_columns() {
    return bigtile_active ? 2 : 1;
}

Pos grid_of_cell(int x, int y) {
    return {y + panel_row_offset, panel_first_col + (x - sidebar_width) / map_cell_columns()};
}

/// The random sequence, put back at the end of the scope.
struct KeptRandomSequence {
    const ScopedValue<bool> mode{rng_simple_mode, rng_simple_mode};
    const ScopedValue<std::uint32_t> simple_state{rng_simple_state, rng_simple_state};
    const ScopedValue<std::array<std::uint32_t, rng_table_size>> table{rng_table, rng_table};
    const ScopedValue<std::uint16_t> index{rng_index, rng_index};
};

/// A grid whose drawing draws from the random sequence, as that of a visible shimmering or shape-shifting monster
/// does, takes a new look at every drawing, so no two drawings of it need agree. A monster that shows the colour or
/// the symbol of its floor instead, or a look of its tile set, draws the same at every drawing.
bool looks_new_at_every_drawing(Pos pos) {
    if (!is_on_floor(pos)) return false;
    const KeptRandomSequence kept;
    const RandomMark before;
    grid_appearance(player_creature, pos);
    return !before.untouched();
}

/// The main terminal as a full redraw leaves it: the passes of the redraw command after a wipe of the screen. The
/// wipe's flush of the message line is left out, since it could stop at the more-prompt; it draws nothing on the map.
window_buffer redrawn_screen(terminal& term) {
    // Shimmering monsters draw from the random sequence, and the map asks for its sub-windows.
    const KeptRandomSequence kept_random;
    const ScopedValue kept_redraws(redraw_word, redraw_word | whole_main_screen.without(Redraw::wipe));
    const ScopedValue kept_windows(window_word, window_word);
    const KeptTerminal kept_terminal(term);

    const CurrentTerminal main_screen(&term);
    term_clear_all();
    process_redraw_flags(player_creature);
    return term.screen_buffer;
}

} // namespace

// Two things on the map may rightly differ from a redraw, because the game draws them afresh with a random look
// each time:
// - everything, while the player hallucinates: every object and monster, and now and then any grid, takes a random
//   look at each drawing, so the check waits until the hallucination is over;
// - a grid whose drawing draws from the random sequence: that of a visible shimmering or shape-shifting monster,
//   which takes a new random colour or symbol at each drawing (`looks_new_at_every_drawing`).
// Everything else on the map is what the game knows of its grids, and a redraw must find it drawn as it is.
std::vector<std::string> map_redraw_faults(ScriptedTerminal& screen) {
    if (!character_ready || screen_saved_count != 0 || player_creature.timed_hallucinating != 0) return {};

    terminal& term = screen.term();
    const window_buffer redrawn = redrawn_screen(term);
    const window_buffer& shown = screen.painted();
    const int first_row = std::max(panel_first_row - panel_row_offset, 0);
    const int last_row = std::min(panel_last_row - panel_row_offset, term.height - 1);
    const int last_column = std::min(panel_column_on_screen(panel_last_col) + map_cell_columns() - 1, term.width - 1);

    std::vector<std::string> cells;
    int differing = 0;
    int differing_on_the_screen = 0;
    for (int y = first_row; y <= last_row; ++y) {
        for (int x = panel_column_on_screen(panel_first_col); x <= last_column; ++x) {
            const TermCell window = shown.at(x, y);
            const TermCell wanted = redrawn.at(x, y);
            if (as_seen(window) == as_seen(wanted) || looks_new_at_every_drawing(grid_of_cell(x, y))) continue;
            ++differing;
            const TermCell written = term.screen_buffer.at(x, y);
            if (as_seen(written) != as_seen(wanted)) ++differing_on_the_screen;
            if (std::ssize(cells) == cells_described) continue;
            const Pos grid = grid_of_cell(x, y);
            cells.push_back(format_text("  row %d column %d (grid %d,%d): the window shows %s, the screen holds %s, "
                                        "a full redraw draws %s",
                                        y, x, grid.y, grid.x, cell_text(window).c_str(), cell_text(written).c_str(),
                                        cell_text(wanted).c_str()));
        }
    }
    if (differing == 0) return {};
    std::vector<std::string> faults = {
        format_text("the map differs from a full redraw in %d cells, %d of them in what the game wrote (the rest only "
                    "in the window); the first:",
                    differing, differing_on_the_screen)};
    faults.insert(faults.end(), cells.begin(), cells.end());
    return faults;
}
