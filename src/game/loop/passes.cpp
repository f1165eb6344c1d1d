/*
 * Handles the player's marked notices, then the remaining pending work, so the cursor and the
 * terminal refresh come last.
 */
#include "game/loop/passes.h"

#include "creature/pending.h"
#include "model/creature.h"
#include "term/screen.h"
#include "world/map/drawing.h"

void run_passes(bool refresh_terminal) {
    creature_record& player = player_creature;
    if (player.notice_word) process_notice_flags(player);
    process_all_pending(player);
    move_cursor_to_grid(player.pos());
    if (refresh_terminal) term_refresh();
}
