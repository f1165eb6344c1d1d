/*
 * Runs one floor from arrival to departure. Arrival clears what was left from the last floor and
 * shows the new one, then the floor is put in play and game turns repeat until the player leaves,
 * dies or stops. Each game turn lets the player, the monsters and the world act in that order,
 * with the display passes after each, and then moves the clock on. Commands end the loop through
 * flags on the player record: `is_playing` and `is_dead` cut a turn short, while `leaving_floor`
 * lets it finish.
 */
#include "game/loop/level_loop.h"

#include <algorithm>

#include "core/command_state.h"
#include "core/message.h"
#include "core/scoped_value.h"
#include "creature/pending.h"
#include "creature/timed_effects.h"
#include "game/loop/passes.h"
#include "game/loop/player_actions.h"
#include "game/panel.h"
#include "game/signals.h"
#include "game/world_step/level_feeling.h"
#include "game/world_step/world_step.h"
#include "model/creature.h"
#include "model/dungeon_id.h"
#include "model/floor_change_mode.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/quest_id.h"
#include "model/species.h"
#include "model/target.h"
#include "monster/monster_list.h"
#include "monster/pet/pets.h"
#include "monster/turn/timed_lists.h"
#include "monster/turn/turns.h"
#include "object/object_list.h"
#include "save/play_record.h"
#include "term/screen.h"
#include "town/monster_battle.h"
#include "town/quest.h"
#include "ui/screen_commands.h"
#include "world/current_dungeon.h"
#include "world/disturb.h"
#include "world/floor/floor_change.h"

namespace {

/// A list is thinned when it comes this near to being full, and packed when it has more holes than this.
constexpr int list_slack = 32;
// Twice the slack, so a thinning that frees this many slots is not needed again on the very next
// turn.
constexpr int slots_to_free = 64;
/// On the overview map the active turn advances once in so many game turns.
constexpr int overview_turns_per_active_turn = 240;

// Leaving the floor does not count as being out of play, so the loop has to test `leaving_floor`
// separately.
bool is_in_play(const creature_record& player) {
    return player.is_playing && !player.is_dead;
}

// Targets and the tracked monster are kept as indices, which on a new floor could name unrelated
// monsters. A command still repeating is dropped for the same reason: it was meant for the old
// floor.
void forget_last_floor(creature_record& player) {
    base_generation_level = current_level;
    // Left standing, `leaving_floor` would end the new floor after a single game turn.
    floor_in_play = player.leaving_floor = false;
    current_command_key = command_repeat_count = command_direction = 0;
    repeat_count = target_index = tracked_monster = 0;
    pet_target_index = riding_target_index = 0;
    // Raised without looking: the player's first action that costs energy searches the monsters
    // and lowers whichever flag has nothing to do.
    shimmer_monsters = repair_monsters_pending = true;
    redraw_word |= Redraw::health;
    disturb_player(player, true);
}

void note_progress(creature_record& player) {
    player.level_highest = std::max(player.level_highest, player.level);
    // The record is kept for each dungeon and does not move during a quest. With a record of 10,
    // arriving at level 12 stores 12, while a second visit to 10 changes nothing.
    if (deepest_level[dungeon_type] >= current_level || current_quest != quest_id::none) return;
    deepest_level[dungeon_type] = current_level;
    if (record_maxdepth) record_play_event(PlayEvent::deepest_level_reached, current_level);
}

void show_floor(creature_record& player) {
    pet_upkeep();
    recompute_panel_bounds();
    recenter_map_panel(player);
    show_message();

    window_word |= floor_window_contents;
    redraw_word |= whole_main_screen;
    // These marks are worked off in two rounds. The first handles them all with `quiet_update`
    // raised, and then the vital ones are set again for the ordinary passes at the end.
    player.update_word |= character_updates | sight_updates | Update::monster_distance | Update::flow;
    {
        const ScopedValue quietly(quiet_update, true);
        process_all_pending(player);
    }
    player.update_word |= vital_updates;
    player.notice_word |= Notice::combine | Notice::reorder;
    run_passes(true);
}

/// The bet is not saved, so a battle that a game is resumed in is called off.
void open_monster_battle(creature_record& player, bool first_floor) {
    if (first_floor) {
        // In a battle run_player_turn takes no speed off this value and gives up the turn while it
        // is above zero, so it must be zero for the player to act.
        player.energy_to_act = 0;
        choose_battle_monsters();
    } else {
        show_message("試合開始！");
        show_message();
    }
}

void start_random_quest() {
    announce_quest_guardians(random_quest_index_for_level(current_level));
    // The announcement closes a quest whose guardian is gone already.
    current_quest = static_cast<std::int16_t>(random_quest_index_for_level(current_level));
}

// Speaks only on the deepest level of the dungeon, and stays silent when no guardian is set or its
// `max_alive` is zero.
void announce_dungeon_guardian() {
    const Dungeon& dungeon = current_dungeon();
    if (current_level != dungeon.max_depth || dungeon.final_guardian == 0) return;
    const Species& guardian = species_info[dungeon.final_guardian];
    if (guardian.max_alive != 0)
        show_message_formatted("この階には%sの主である%sが棲んでいる。", dungeon.name, guardian.name);
}

// A positive value is a wait still owed, and only that is wiped out: 70 becomes 0, but -30 stays.
// On the surface the wait stands unless the player is being placed at an entrance, so that flag is
// read before it is cleared.
void give_player_first_move(creature_record& player) {
    const bool moves_first = current_level != 0 || player.place_at_entrance || in_arena;
    if (moves_first && !in_monster_battle && player.energy_to_act > 0) player.energy_to_act = 0;
    player.place_at_entrance = false;
}

void arrive_on_floor(creature_record& player, bool first_floor) {
    forget_last_floor(player);
    const int quest = quest_index_for_level(current_level);
    note_progress(player);
    show_floor(player);

    if (quest_has_own_feeling(quest)) level_feeling_command();
    if (in_monster_battle) open_monster_battle(player, first_floor);
    // The detection song counts its stages on from its own code, and starts afresh on a new floor.
    if (player.song_in_play() > Song::detection) player.set_song_in_play(Song::detection);
}

void put_floor_in_play(creature_record& player, bool first_floor) {
    if (dungeon_type == dungeon_id::random_quests && current_quest == quest_id::none) start_random_quest();
    announce_dungeon_guardian();
    // Timed shadow ends with a change of floor, but the first floor of a run is not a change.
    if (!first_floor && player.defence_bits.has(DefenceBit::shadow)) set_timed_shadow(player, false);

    monster_generation_level = object_generation_level = base_generation_level;
    floor_in_play = true;
    give_player_first_move(player);
    rebuild_monster_timed_lists();
}

void compact_lists() {
    // The contestants of a battle are known by their slots.
    if (!in_monster_battle) {
        // Thinning comes before packing, so the holes it leaves can be packed in the same call.
        // With 100 live monsters, a list end of 133 gets packed and one of 132 does not.
        if (live_monster_count + list_slack > max_m_idx) compact_monster_list(slots_to_free);
        if (live_monster_count + list_slack < monster_list_end) compact_monster_list(0);
    }
    if (object_live_count + list_slack > object_list_capacity) shrink_object_list(slots_to_free);
    if (object_live_count + list_slack < object_list_top) shrink_object_list(0);
}

void advance_clock() {
    ++turn_counter;
    // The active clock runs on every turn of the local map. On the overview map it advances on one
    // turn in 240, or on each turn while the regeneration countdown lasts.
    const bool active =
        !overview_map_mode || overview_regen_countdown != 0 || turn_counter % overview_turns_per_active_turn == 0;
    if (active && active_turn_counter < active_turn_limit) ++active_turn_counter;
    rebase_turn_counters();
    // Lowered after `active` has been worked out, so a countdown of 1 still gives one active turn.
    if (overview_regen_countdown != 0) --overview_regen_countdown;
}

/// False when it was the last on this floor.
bool run_game_turn(const creature_record& player) {
    act_on_noted_signals();
    compact_lists();
    // Death or quitting stops the turn at once, so the parts after it do not run.
    for (const auto run_part : {run_player_turn, run_monster_turns, run_world_step}) {
        run_part();
        run_passes(fresh_after);
        if (!is_in_play(player)) return false;
    }
    // Tested after all three parts, so the monsters and the world still act in the turn in which
    // the player leaves. The clock does not move for that turn.
    if (player.leaving_floor) return false;
    advance_clock();
    return true;
}

} // namespace

void run_level(bool first_floor) {
    creature_record& player = player_creature;
    arrive_on_floor(player, first_floor);
    // Arrival already runs display passes and possibly a battle setup, so the player is checked
    // again before the floor counts as in play.
    if (!is_in_play(player)) return;
    put_floor_in_play(player, first_floor);

    while (run_game_turn(player)) {
    }

    // A dead player or one who stopped playing departs to no new floor, so the floor stays as it
    // is.
    if (is_in_play(player)) {
        depart_floor();
        all_pets_follow = false;
    }
    play_record_place_pending = true;
}

void rebase_turn_counters() {
    if (turn_counter < turn_rebase_limit) return;
    // Taking off whole days keeps the time of day. One turn past the limit takes off one day, and
    // two and a half days past it takes off three, so the counter always ends below the limit.
    const int amount = ((turn_counter - turn_rebase_limit) / turns_per_day + 1) * turns_per_day;
    for (std::int32_t* turn :
         {&turn_counter, &floor_entry_turn, &battle_lineup_turn, &player_creature.floor_entry_turn}) {
        *turn = *turn > amount ? *turn - amount : 1;
    }
}
