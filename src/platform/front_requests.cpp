/*
 * Answers the game's requests by handing them to the host, and brings the windows into line with
 * settings that have changed. Each step of `react_to_settings` compares what is wanted with what
 * is in force and skips the work when they agree, so it can be called after any change.
 */
#include "platform/front_requests.h"

#include "core/process.h"
#include "core/sound_request.h"
#include "game/signals.h"
#include "object/visual_mappings.h"
#include "platform/drawing.h"
#include "platform/front_window.h"
#include "platform/palette.h"
#include "platform/sound.h"
#include "platform/tiles.h"
#include "term/terminal.h"

namespace {

// A sixteen-colour display takes its colours by index. On others the palette is made anew only
// when a colour really changed.
void apply_colours() {
    if (sixteen_colour_display) {
        take_sixteen_colour_indexes();
    } else if (update_colour_refs()) {
        create_palette();
    }
}

void apply_sound() {
    if (sound_wanted == sound_active) return;
    // The configuration is read when sound is first turned on; turning it off and on again does
    // not read it twice.
    if (sound_wanted && !sound_config_read) {
        load_sound_config();
        sound_config_read = true;
    }
    sound_active = sound_wanted;
}

void apply_graphics() {
    const bool wanted = graphics_mode_wanted != GraphicsMode::none;
    if (graphics_mode_wanted == graphics_mode_loaded && wanted == graphics_mode_active) return;
    if (wanted && !load_tile_bitmaps()) {
        log_line("グラフィックスを初期化できません!");
        // After a failed load the wanted mode falls back to text, so the next call finds nothing
        // to do and does not repeat the message.
        graphics_mode_wanted = GraphicsMode::none;
    }
    graphics_mode_loaded = graphics_mode_wanted;
    graphics_mode_active = graphics_mode_wanted != GraphicsMode::none;
    reset_visual_mappings();
}

void apply_sizes() {
    for (front_window& record : front_windows) {
        terminal& term = record.term;
        if (window_terminals[window_index(record)] == nullptr) continue;
        if (term.width == record.cols && term.height == record.rows) continue;
        // Resizing and refreshing work on the current terminal, so this one is made current for
        // the length of the iteration.
        const CurrentTerminal resized(&term);
        term_change_size(record.cols, record.rows);
        term.full_redraw_pending = true;
        term_refresh();
    }
}

} // namespace

void react_to_settings() {
    apply_colours();
    apply_sound();
    apply_graphics();
    apply_sizes();
}

int front_request_hook(TermRequest code, int value) {
    switch (code) {
    case REQ_EVENTS:
        front_host->pump_events(value != 0);
        // A termination request while the game waits for a key is acted on now, not after the next key.
        act_on_noted_signals();
        return 0;
    case REQ_FLUSH:
    case REQ_IDLE: front_host->pump_events(false); return 0;
    case REQ_CLEAR: clear_window_area(); return 0;
    case REQ_BEEP: front_host->beep(); return 0;
    // Passes on the player's own answer instead of a fixed 0.
    case REQ_SOUND: return play_sound_file(value);
    case REQ_APPLY_SETTINGS: react_to_settings(); return 0;
    case REQ_DELAY: front_host->sleep(value); return 0;
    default: return 1;
    }
}

void repaint_window(front_window& record) {
    // While the scaled map covers the window, the map is drawn again in place of the terminal's
    // cells.
    if (record.map_shown) {
        show_whole_map_scaled();
        return;
    }
    if (window_terminals[window_index(record)] == nullptr) return;
    const CurrentTerminal painted(&record.term);
    record.term.full_redraw_pending = true;
    term_refresh();
}
