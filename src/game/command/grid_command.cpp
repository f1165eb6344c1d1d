/*
 * Carries the shared routine of commands that act on a neighbouring grid. run_grid_command sets up
 * repetition, asks for a direction and hands the grid to the attempt, whose answer decides whether
 * repeating goes on. The candidate counters can run beforehand, so that aim_at_only_candidate
 * fills in the direction when just one grid fits.
 */
#include "game/command/grid_command.h"

#include "core/command_state.h"
#include "core/key_input.h"
#include "core/message.h"
#include "creature/action.h"
#include "game/command/chests.h"
#include "game/melee/melee.h"
#include "game/move/heading.h"
#include "game/target/direction_prompt.h"
#include "model/object_list.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "object/knowledge.h"
#include "world/disturb.h"
#include "world/grid_terrain.h"

namespace {

// Keeps the last match only, so the position means something definite just when the count is 1.
template <typename Test>
Candidates count_adjacent_grids(Underfoot underfoot, Test qualifies) {
    Candidates found;
    const auto consider = [&](Pos pos) {
        if (qualifies(pos)) found = {found.count + 1, pos};
    };
    for (const Pos step : neighbour_steps) consider(player_creature.pos() + step);
    if (underfoot == Underfoot::allowed) consider(player_creature.pos());
    return found;
}

} // namespace

void repeat_by_typed_count() {
    if (command_repeat_count == 0) return;
    // The present run counts as one: a typed 5 leaves 4 repetitions. Clearing the typed count
    // keeps later runs from starting over.
    repeat_count = static_cast<std::int16_t>(command_repeat_count - 1);
    command_repeat_count = 0;
    redraw_word |= Redraw::action;
}

bool refuse_attempt(std::string_view message) {
    show_message(message);
    return false;
}

bool fail_attempt(std::string_view message) {
    if (flush_failure) discard_keys_pending = true;
    show_message(message);
    return true;
}

bool attack_monster_in_the_way(Pos pos) {
    if (is_one_of(cell_at(pos).monster_index, 0, player_creature.mount_index)) return false;

    command_energy = normal_action_energy;
    show_message("モンスターが立ちふさがっている！");
    melee_attack_grid(player_creature, pos);
    return true;
}

void run_grid_command(const GridAttempt& attempt, Underfoot underfoot) {
    creature_record& player = player_creature;
    end_action_in_form(player);
    repeat_by_typed_count();

    const std::optional<int> direction = ask_direction(player, underfoot == Underfoot::allowed);
    // Cancelling the prompt and a false attempt both disturb the player, which stops the
    // repetition.
    if (!direction || !attempt(step_from(player.pos(), *direction), *direction)) disturb_player(player, false);
}

Candidates count_adjacent_features(bool (*test)(int feature), Underfoot underfoot) {
    return count_adjacent_grids(underfoot, [test](Pos pos) {
        // Tests what the player remembers and sees, so the count gives away nothing hidden.
        return cell_at(pos).info.has(CellInfo::remembered) && test(apparent_feature(cell_at(pos)));
    });
}

Candidates count_adjacent_chests(bool trapped_only) {
    return count_adjacent_grids(Underfoot::allowed, [trapped_only](Pos pos) {
        const int index = find_chest_at(pos);
        if (index == 0) return false;
        const object_record& chest = object_list[index];
        // A chest not yet identified is left out of the trapped count, whatever it holds.
        return trapped_only ? is_object_known(chest) && chest_traps(chest.pval).any() : chest.pval != 0;
    });
}

void aim_at_only_candidate(Candidates candidates) {
    // With none or several candidates the direction stays as it was.
    if (candidates.count == 1) command_direction = offset_to_direction(candidates.last - player_creature.pos());
}
