/*
 * Carries out the powers of the berserker kind. A power number picks an entry in one table, and
 * that entry's function acts on the player at once, with no state kept between calls. True means
 * the power was used; false means that it was called off or could not start, and the command then
 * takes neither time nor hit points.
 */
#include <optional>

#include "core/message.h"
#include "core/random.h"
#include "effect/area/earthquake.h"
#include "effect/detection.h"
#include "game/melee/melee.h"
#include "game/move/movement.h"
#include "game/target/direction_prompt.h"
#include "magic/mind/mind_power.h"
#include "magic/mind/mind_power_row.h"
#include "model/creature.h"
#include "model/options.h"
#include "monster/monster_list.h"
#include "world/grid_terrain.h"

namespace {

bool sense_bloodlust(creature_record& player) {
    reveal_monsters_with_minds(player);
    return true;
}

/// Whether the charge may carry the player onto a grid: one to stand on, with no trap.
bool charge_may_cross(const creature_record& player, Pos pos) {
    const int feature = cell_at(pos).f_idx;
    return creature_can_enter_feature(feature, {}, player) && !feature_is_trap(feature);
}

// Once the blow is struck the answer is true, even if the player then stays put. Both the target's
// grid and the one behind it must be passable, because the player ends two steps from the start.
bool charge(creature_record& player) {
    if (player.is_riding()) {
        show_message("乗馬中には無理だ。");
        return false;
    }
    const std::optional<int> direction = ask_plain_direction(player);
    if (!direction || *direction == direction_here) return false;
    const Pos target = step_from(player.pos(), *direction);
    if (monster_at(target) == nullptr) {
        show_message("その方向にはモンスターはいません。");
        return false;
    }
    melee_attack_grid(player, target);
    // The monster is not asked about again: the charge only needs the grid behind it to be free.
    const Pos beyond = step_from(target, *direction);
    if (charge_may_cross(player, target) && charge_may_cross(player, beyond) && monster_at(beyond) == nullptr) {
        show_message();
        move_creature_to_grid(player, beyond, MOVE_HANDLE_PENDING | MOVE_NO_PICKUP | MOVE_FORGET_FLOW);
    }
    return true;
}

bool smash_trap(creature_record& player) {
    const std::optional<int> direction = ask_plain_direction(player);
    if (!direction) return false;
    walk_one_step(player, *direction, easy_disarm, true);
    return true;
}

bool quake(creature_record& player) {
    // The size is 8 plus 0 to 4, so 8 to 12.
    quake_area(&player, player.pos(), 8 + random_below(5));
    return true;
}

bool massacre(creature_record& player) {
    for (const int direction : neighbour_directions) {
        const Pos pos = step_from(player.pos(), direction);
        const creature_record* monster = monster_at(pos);
        // An unseen monster is struck too if its grid lets projections through; one that is both
        // unseen and inside a blocking grid is passed over.
        if (monster != nullptr && (monster->is_visible || grid_has(pos, Terrain::project)))
            melee_attack_grid(player, pos);
    }
    return true;
}

// The position in this table is the power number, so the order must match the berserker row of
// mind_power_table.
constexpr std::array<MindPowerAct, 5> berserker_powers = {{
    {sense_bloodlust},
    {charge},
    {smash_trap},
    {quake},
    {massacre},
}};

} // namespace

bool berserker_power_effect(creature_record& player, int power) {
    return run_mind_power(berserker_powers, player, power);
}
