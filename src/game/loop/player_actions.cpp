/*
 * Plays the player's part of a game turn around `energy_to_act`, which is a wait: speed brings it
 * down, actions push it up, and the player acts while it is zero or less. When that point is
 * reached, the upkeep runs once and commands follow until the wait is positive again or the player
 * leaves, stops or dies. Each round clears `command_energy`, takes one action and reads the cost
 * from it. A cost of zero means no time has passed, so neither the wait nor the marks on monsters
 * change.
 */
#include "game/loop/player_actions.h"

#include <algorithm>

#include "core/command_state.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/random.h"
#include "core/screen_text.h"
#include "creature/action.h"
#include "creature/pending.h"
#include "creature/status_display.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "game/energy.h"
#include "game/loop/dispatch.h"
#include "game/loop/passes.h"
#include "game/loop/turn_upkeep.h"
#include "game/move/run.h"
#include "game/move/travel.h"
#include "magic/monster_power/learned_power.h"
#include "magic/power/mutation.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "monster/monster_list.h"
#include "monster/visibility.h"
#include "object/describe/describe_object.h"
#include "object/drop.h"
#include "object/item_count.h"
#include "object/prompt/item_prompt.h"
#include "ui/command_reader.h"
#include "world/disturb.h"
#include "world/flow.h"
#include "world/map/drawing.h"

namespace {

constexpr int knocked_out_stun = 100;
/// Longer actions cost exactly what they state.
constexpr int longest_varying_action = 400;
/// The player's time stop lasts until its store of energy is down to this.
constexpr int time_stop_reserve = 1000;

int roll_action_length() {
    return random_normal(normal_action_energy, 25);
}

// Every living monster is marked before its view is updated, so that the spectator sees the whole
// field. The marks are set anew in each game turn, because they wear off through
// age_monster_marks.
void show_battle_to_spectator(creature_record& player) {
    for (creature_record& monster : living_monsters()) {
        monster.monster_flags2 |= MonsterFlag2::shown | MonsterFlag2::detected;
        update_monster_view(player, monster, false);
    }
    draw_day_and_time();
}

void rest_one_turn(creature_record& player) {
    // Only a counted rest runs down here. A negative count is an open-ended rest, which
    // run_turn_upkeep brings to an end. The turn that takes the count from 1 to 0 is still paid
    // for.
    if (resting_count > 0) {
        if (--resting_count == 0) set_creature_action(player, Action::none);
        redraw_word |= Redraw::action;
    }
    command_energy = normal_action_energy;
}

// Runs the command still held in `current_command_key` without reading a key. The count goes down
// first, so a count of 3 gives three more runs before the player is asked again.
void repeat_command(creature_record& player) {
    --repeat_count;
    redraw_word |= Redraw::action;
    process_redraw_flags(player);
    message_line_pending = false;
    erase_row(0);
    dispatch_command();
}

void ask_for_command(const creature_record& player) {
    move_cursor_to_grid(player.pos());
    awaiting_command_key = true;
    read_next_command(false);
    awaiting_command_key = false;
    dispatch_command();
}

// The first case that applies wins: a battle forces its one key, helplessness and fishing pass the
// turn, and whatever is under way continues before a new key is read.
void take_action(creature_record& player) {
    if (in_monster_battle) {
        move_cursor_to_grid(player.pos());
        current_command_key = key::enter_building;
        dispatch_command();
    } else if (player.timed_paralyzed != 0 || player.timed_stun >= knocked_out_stun ||
               player.action == Action::fishing) {
        // Nothing is done, but the turn must cost something, or run_commands would go round with
        // no time passing.
        command_energy = normal_action_energy;
    } else if (player.action == Action::resting) {
        rest_one_turn(player);
    } else if (running_state != 0) {
        advance_run(0);
    } else if (travel_active != 0) {
        advance_travel();
    } else if (repeat_count != 0) {
        repeat_command(player);
    } else {
        ask_for_command(player);
    }
}

void charge_energy(creature_record& player) {
    const bool exact = player_time_stop || command_energy > longest_varying_action;
    // Multiplied before dividing, to keep the fraction. If a normal action were 100, a roll of 110
    // would make a command of 50 cost 55. During a time stop, and for very long actions, the
    // stated cost is taken as it is.
    const int cost = exact ? command_energy : roll_action_length() * command_energy / normal_action_energy;
    player.energy_to_act = static_cast<std::int16_t>(std::min(player.energy_to_act + cost, INT16_MAX));
}

// The flag goes down first and comes back only if a visible shimmering monster is found, so later
// actions can skip the search.
void redraw_shimmering_monsters(const creature_record& player) {
    shimmer_monsters = false;
    for (const creature_record& monster : living_monsters()) {
        if (!monster.is_visible) continue;
        if (!creature_has_any_trait(monster, Trait::look_shimmering, Trait::look_random_symbol)) continue;
        shimmer_monsters = true;
        redraw_grid(player, monster.pos());
    }
}

/// A detected monster stays on the map through the action that detected it, and goes with the next.
void age_monster_marks(creature_record& player) {
    repair_monsters_pending = false;
    for (creature_record& monster : living_monsters()) {
        monster.monster_flags.clear(MonsterFlag::calm);
        if (!monster.monster_flags2.has(MonsterFlag2::detected)) continue;
        // `take` clears the mark and tells whether it was set. A monster detected by this action
        // loses `shown` now and keeps `detected`; the next costly action finds `shown` gone and
        // removes the detection too.
        if (monster.monster_flags2.take(MonsterFlag2::shown)) {
            repair_monsters_pending = true;
            continue;
        }
        monster.monster_flags2.clear(MonsterFlag2::detected);
        // Visibility is dropped first, and the update then decides whether the player sees the
        // monster by other means.
        monster.is_visible = false;
        update_monster_view(player, monster, false);
        redraw_health_bars_of(monster.list_index);
        redraw_grid(player, monster.pos());
    }
}

// One power is remembered below level 30, two from 30 and three from 45. The one at the front is
// dropped, at most one per action, and both arrays shift together so that each power keeps its
// level.
void age_imitations(creature_record& player) {
    const int remembered = player.level >= 45 ? 3 : player.level >= 30 ? 2 : 1;
    if (player.imitation_count > remembered) {
        --player.imitation_count;
        std::shift_left(player.imitated_powers.begin(), player.imitated_powers.end(), 1);
        std::shift_left(player.imitated_power_levels.begin(), player.imitated_power_levels.end(), 1);
    }
    redraw_word |= Redraw::imitation;
    new_power_highlight = false;
}

void let_time_move_again(creature_record& player) {
    request_map_redraw();
    player.update_word |= Update::monsters;
    show_message("「時は動きだす…」");
    show_message();
    player_time_stop = false;
    // The player owes a normal action from here, which gives the others their chance to move.
    player.energy_to_act = static_cast<std::int16_t>(roll_action_length());
    process_all_pending(player);
}

void let_time_pass(creature_record& player) {
    charge_energy(player);
    if (player.timed_hallucinating != 0) redraw_word |= Redraw::map;
    if (shimmer_monsters) redraw_shimmering_monsters(player);
    if (repair_monsters_pending) age_monster_marks(player);
    if (player.class_index == Class::imitator) age_imitations(player);
    if (player.action == Action::learning) {
        redraw_word |= Redraw::action;
        new_power_highlight = false;
    }
    // Judged after the action has been charged. A value of -1100 or exactly -1000 keeps time
    // stopped, and -999 lets it go on.
    if (player_time_stop && player.energy_to_act > -time_stop_reserve) let_time_move_again(player);
}

void run_one_command(creature_record& player) {
    window_word |= Window::character;
    player.reckless_attack = player.counter_ready = false;
    damage_since_more = false;
    run_passes(fresh_before);
    drop_pack_overflow();
    if (queued_command_key == 0) item_list_shown = false;

    // Must be cleared before the action, since a free command leaves it untouched and would
    // otherwise be charged the cost of the one before.
    command_energy = 0;
    take_action(player);
    drop_pack_overflow();
    if (command_energy != 0) let_time_pass(player);
}

void run_commands(creature_record& player) {
    // A free command leaves the wait as it was, so the player is simply asked again.
    while (player.energy_to_act <= 0) {
        run_one_command(player);
        if (!player.is_playing || player.is_dead) {
            player_time_stop = false;
            return;
        }
        // Comes before the test for leaving, so a costly command that takes the player off the
        // floor breaks concentration as well.
        if (command_energy != 0 && concentration_reset_pending) lose_concentration(player);
        if (player.leaving_floor) return;
    }
}

} // namespace

void run_player_turn() {
    creature_record& player = player_creature;
    if (beastman_mutation_pending) {
        show_message("何か変わった気がする！");
        add_mutation(player, random_mutation, true);
        beastman_mutation_pending = false;
    }

    if (in_monster_battle) {
        show_battle_to_spectator(player);
    } else if (!just_loaded || player.energy_to_act > 0) {
        // Skipped in the first turn of a loaded game if the player was already due to act, since
        // that turn's speed was taken off before the save.
        player.energy_to_act -= speed_energy(player.speed);
    }
    if (player.energy_to_act > 0) return;

    if (repeat_count == 0) draw_day_and_time();
    run_turn_upkeep(player);
    run_commands(player);
    update_scent_map();
}

// Runs before and after each command, so that an item in the overflow slot does not stay there.
void drop_pack_overflow() {
    creature_record& player = player_creature;
    const ItemRef item = ItemRef::in_inventory(player, slot::overflow);
    if (!item->exists()) return;
    // Combining the pack may make room for it.
    process_notice_flags(player);
    if (!item->exists()) return;

    disturb_player(player, false);
    show_message("ザックからアイテムがあふれた！");
    show_message_formatted("%s(%c)を落とした。", describe_object(*item), 'a' + slot::overflow);
    // Let fall by the player himself, as a drop from the pack is: it cannot break and is not said to roll to him.
    drop_object_near(*item, 0, player.pos());
    // The slot is emptied last, because the message and the drop both read the item from it.
    use_up_item(item, item->number);
    process_notice_flags(player);
    process_all_pending(player);
}
