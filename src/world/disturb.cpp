/*
 * Breaks off the player's ongoing activity and asks for the health bars of monsters to be redrawn.
 * The functions work on shared global state: they clear counters and raise bits in redraw_word and
 * update_word to request the follow-up work. Bits are added with |=, so requests raised earlier
 * are kept.
 */
#include "world/disturb.h"

#include "core/key_input.h"
#include "creature/action.h"
#include "game/panel.h"
#include "model/creature.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/target.h"

namespace {

/// A run or a journey keeps the panel still and may dim the light.
void come_to_a_halt(creature_record& creature) {
    if (center_player && !center_running) recenter_map_panel(creature);
    creature.update_word |= Update::light_radius;
}

} // namespace

void disturb_player(creature_record& creature, bool stop_search) {
    if (repeat_count != 0) {
        repeat_count = 0;
        redraw_word |= Redraw::action;
    }
    // Searching survives a disturbance unless the caller sets stop_search; resting and fishing end
    // either way.
    if (is_one_of(creature.action, Action::resting, Action::fishing) ||
        (stop_search && creature.action == Action::searching)) {
        set_creature_action(creature, Action::none);
    }
    if (running_state != 0) {
        running_state = 0;
        come_to_a_halt(creature);
        creature.update_word |= Update::flow;
    }
    if (travel_active != 0) {
        travel_active = 0;
        come_to_a_halt(creature);
    }
    if (flush_disturb) discard_keys_pending = true;
}

void track_monster_health(int monster_index) {
    // The test for 0 comes first because mount_index is 0 for a player on foot, who could
    // otherwise not clear the tracked monster.
    if (monster_index != 0 && monster_index == player_creature.mount_index) return;
    tracked_monster = monster_index;
    redraw_word |= Redraw::health;
}

void redraw_health_bars_of(int monster_index) {
    if (monster_index == 0) return;
    if (monster_index == tracked_monster) redraw_word |= Redraw::health;
    if (monster_index == player_creature.mount_index) redraw_word |= Redraw::mount_health;
}
