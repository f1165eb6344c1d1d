/*
 * Runs the player's commands to walk, stay in place and rest. Walking prices the step before
 * walk_one_step, which may lower or raise that price, and on the overview map it then risks an
 * ambush. Resting clears away other activities, then sets the action and its counter and processes
 * the pending updates at once.
 */
#include "game/move/walk.h"

#include <algorithm>

#include "core/command_state.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/text.h"
#include "creature/action.h"
#include "creature/pending.h"
#include "creature/timed_effects.h"
#include "game/command/grid_command.h"
#include "game/move/movement.h"
#include "game/target/direction_prompt.h"
#include "magic/realm/chant.h"
#include "magic/realm/song.h"
#include "model/location.h"
#include "model/player_turn.h"
#include "model/wilderness.h"
#include "term/screen.h"
#include "world/disturb.h"
#include "world/grid_terrain.h"
#include "world/wilderness/overview_map.h"

namespace {

/// A square of the overview map is a whole local map.
constexpr int steps_across_square = max_floor_width;
// Also caps a typed repeat count, so 12000 becomes 9999.
constexpr int longest_rest = 9999;

int step_energy(const creature_record& walker) {
    int energy = normal_action_energy;
    if (overview_map_mode) energy *= steps_across_square;
    // Fast walking costs 45 percent less half the level: 45 at level 1, 20 at level 50.
    // Multiplying before dividing keeps the fraction from being lost early.
    if (walker.action == Action::fast_walking) energy = energy * (45 - walker.level / 2) / 100;
    return energy;
}

void risk_ambush(creature_record& player) {
    if (grid_has(player.pos(), Terrain::town)) return;

    const int danger = wilderness_at(player.pos()).level;
    // At level 20, danger 10 and stealth 3 this is 200 - 10 + 125 = 315, and a roll below 18
    // brings the ambush. The minimum of 1 keeps the range of the roll valid. At level 40 a danger
    // of 15 or less is ignored.
    const int safety = std::max(player.level * 10 - danger + 125, 1);
    if (danger + 5 <= player.level / 2 || random_below(safety) >= 21 - player.skill_stealth) return;

    show_message("襲撃だ！");
    // Rolls from 1 to the size less 2 keep the player off the border.
    player.set_surface_pos({roll_die(max_floor_height - 2), roll_die(max_floor_width - 2)});
    toggle_overview_map(player);
    // Replaces the price of a step across a whole square, which would leave the player helpless
    // for long.
    command_energy = normal_action_energy;
    wilderness_encounter = true;
}

/// A value for `resting_count`; 0 for no rest.
int ask_rest_length() {
    const auto answer = ask_for_text("休憩 (0-9999, '*' で HP/MP全快, '&' で必要なだけ): ", "&", 4);
    if (!answer) return 0;
    if (answer->starts_with('&')) return rest_as_needed;
    if (answer->starts_with('*')) return rest_until_full;
    return std::max(leading_number(*answer), 0);
}

} // namespace

void walk_command(bool pickup) {
    creature_record& player = player_creature;
    repeat_by_typed_count();

    const std::optional<int> direction = ask_direction(player);
    if (direction) {
        // Comes before step_energy, which reads the walker's action.
        end_action_in_form(player);
        command_energy = step_energy(player);
        walk_one_step(player, *direction, pickup, false);
    }
    if (overview_map_mode) risk_ambush(player);
    if (!direction) disturb_player(player, false);
}

void stay_still_command(bool pickup) {
    repeat_by_typed_count();
    command_energy = normal_action_energy;

    Flags<move_mode> mode = MOVE_STAY | MOVE_ENERGY_USE;
    // Taken as given, without the comparison with always_pickup that take_step makes.
    mode.set(MOVE_DO_PICKUP, pickup);
    move_creature_to_grid(player_creature, player_creature.pos(), mode);
}

void rest_command() {
    creature_record& player = player_creature;
    // Songs and chants end before the length is asked, so they stop even when the answer is 0.
    set_creature_action(player, Action::none);
    if (player.song_in_play() != Song::none) end_song(player);
    if (player.chant_word() != 0) stop_all_chants(player);

    const int length = command_repeat_count > 0 ? command_repeat_count : ask_rest_length();
    if (length == 0) return;
    if (player.defence_bits.has(DefenceBit::shadow)) set_timed_shadow(player, false);

    command_energy = normal_action_energy;
    player.action = Action::resting;
    resting_count = std::min(length, longest_rest);
    player.update_word |= Update::bonuses;
    redraw_word |= Redraw::action;
    process_all_pending(player);
    term_refresh();
}
