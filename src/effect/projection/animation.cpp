/*
 * Draws a projection in flight and its blast, pausing after each stage, and restores the map grids
 * afterwards. show_step is called once per grid and remembers whether the flight was ever seen,
 * which show_blast uses to decide on its pauses. Beam pieces collect in `trail_` until erase_trail
 * redraws their grids.
 */
#include "effect/projection/animation.h"

#include "effect/projection/drawing.h"
#include "game/panel.h"
#include "model/creature.h"
#include "term/screen.h"
#include "world/map/drawing.h"
#include "world/sight/view.h"

namespace {

bool can_be_drawn(Pos pos) {
    return is_on_panel(pos) && grid_in_view(pos);
}

void refresh_with_cursor_on(Pos pos) {
    move_cursor_to_grid(pos);
    term_refresh();
}

} // namespace

void ProjectionAnimation::show_step(Pos from, Pos to, bool leaves_trail) {
    if (player_creature.timed_blind != 0) return;
    if (!can_be_drawn(to)) {
        // Once seen, the flight keeps its pace while it is out of sight.
        if (flight_visible_) wait_animation_step();
        return;
    }

    draw_bolt_piece(from, to, effect_);
    refresh_with_cursor_on(to);
    wait_animation_step();
    redraw_grid(player_creature, to);
    term_refresh();
    flight_visible_ = true;
    // The moving piece has been wiped by now, so a beam puts a resting piece in its place. It
    // appears with the next refresh.
    if (leaves_trail) {
        draw_bolt_piece(to, to, effect_);
        trail_.push_back(to);
    }
}

void ProjectionAnimation::show_blast(const Blast& blast) {
    if (player_creature.timed_blind != 0) return;

    bool drawn = false;
    auto grid = blast.grids.begin();
    for (int ring = 0; ring <= blast.ring_count; ++ring) {
        // The iterator runs through the grids only once, so they must be sorted by ring; a grid
        // out of order would hold up all those after it.
        for (; grid != blast.grids.end() && grid->ring == ring; ++grid) {
            if (!can_be_drawn(grid->pos)) continue;
            draw_bolt_piece(grid->pos, grid->pos, effect_);
            drawn = true;
        }
        refresh_with_cursor_on(blast.centre);
        // After an unseen flight, the pauses begin with the first ring that shows a grid; later
        // rings wait even if they show nothing.
        if (flight_visible_ || drawn) wait_animation_step();
    }
    if (!drawn) return;

    for (const BlastGrid& shown : blast.grids) {
        if (can_be_drawn(shown.pos)) redraw_grid(player_creature, shown.pos);
    }
    refresh_with_cursor_on(blast.centre);
}

void ProjectionAnimation::erase_trail() {
    for (const Pos pos : trail_) redraw_grid(player_creature, pos);
    trail_.clear();
}
