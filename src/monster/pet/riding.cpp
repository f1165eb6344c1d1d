/*
 * Puts the player on a monster's back and takes them off again, by command or by a fall. A command
 * asks for a direction, runs the checks and changes `mount_index`, and only then moves the player
 * to the chosen grid. A fall sets the new position first, then clears the mount, recomputes the
 * bonuses and deals the damage. Both rely on `player_can_ride_onto`, which tries the new state on
 * the player's own record and puts it back.
 */
#include "monster/pet/riding.h"

#include <algorithm>
#include <optional>

#include "core/message.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "creature/action.h"
#include "creature/bonuses.h"
#include "creature/damage.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "game/melee/melee.h"
#include "game/move/movement.h"
#include "game/panel.h"
#include "game/target/direction_prompt.h"
#include "model/class_skills.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/player_turn.h"
#include "model/target.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "world/disturb.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"

namespace {

bool refuse(std::string_view reason) {
    show_message(reason);
    return false;
}

bool bears_a_body(const Feature& feature) {
    return feature.has(Terrain::move) || feature.has(Terrain::can_fly);
}

// `force` waives only the demand for a pet; the other checks still hold. The test for an empty
// grid must stay ahead of the ones that read the monster.
bool may_try_to_mount(creature_record& player, Pos pos, bool force) {
    const creature_record* monster = monster_at(pos);
    if (player.timed_confused != 0) return refuse("混乱していて乗れない！");
    if (monster == nullptr || !monster->is_visible) return refuse("その場所にはモンスターはいません。");
    if (!monster->is_pet() && !force) return refuse("そのモンスターはペットではありません。");
    if (!creature_has_trait(Trait::rideable, *monster)) return refuse("そのモンスターには乗れなさそうだ。");
    if (!is_pattern_step_allowed(player, player.pos(), pos)) return false;
    if (player_can_ride_onto(player, cell_at(pos), true)) return true;

    const Feature& feature = apparent_feature_at(pos);
    return refuse(format_text("そのモンスターは%sの%sにいる。", feature.name, bears_a_body(feature) ? "上" : "中"));
}

bool mount(creature_record& player, Pos pos, bool force) {
    if (!may_try_to_mount(player, pos, force)) return false;

    creature_record& monster = *monster_at(pos);
    // The turn is spent from here on: the refusals above are free, but a failed roll costs a full
    // action.
    command_energy = normal_action_energy;
    const int skill = player.skill_proficiency[Proficiency::riding];
    // With skill 5000 at level 30 the die has 100 + 15 + 20 = 135 sides, and a level 40 mount
    // refuses on any roll below 40.
    if (species_info[monster.species].level > roll_die(skill / 50 + player.level / 2 + 20))
        return refuse("うまく乗れなかった。");

    if (monster.timed_paralyzed != 0) {
        set_timed_paralyzed(monster, 0);
        show_message_formatted("%sを起こした。", describe_creature(monster));
    }
    if (player.action == Action::stance) set_creature_action(player, Action::none);
    player.mount_index = monster.list_index;
    if (tracked_monster == monster.list_index) track_monster_health(0);
    return true;
}

bool dismount(creature_record& player, Pos pos) {
    if (!player_can_ride_onto(player, cell_at(pos), false)) return refuse("そちらには降りられません。");
    if (!is_pattern_step_allowed(player, player.pos(), pos)) return false;

    command_energy = normal_action_energy;
    // A monster on the grid turns the dismount into an attack. The turn is spent and the rider
    // stays in the saddle.
    if (monster_at(pos) != nullptr) {
        show_message("モンスターが立ちふさがっている！");
        melee_attack_grid(player, pos);
        return false;
    }
    leave_saddle(player);
    return true;
}

/// Only a jolt that is a real test of the rider's skill teaches anything.
void train_riding(creature_record& player, int damage, int difficulty) {
    std::int16_t& skill = player.skill_proficiency[Proficiency::riding];
    const int limit = s_info[class_row(player.class_index)].skill_max[index_of(Proficiency::riding)];
    // At skill 3000 the left side is 110. Damage 60 with difficulty 50 gives 80 and teaches
    // nothing, while difficulty 90 gives 120 and adds 90 - 30 - 14 = 46 points, up to the class
    // limit.
    if (skill >= limit || limit <= 1000 || skill / 30 + 10 >= damage / 2 + difficulty) return;
    skill = std::min(skill + std::max(difficulty - skill / 100 - 14, 1), limit);
}

bool keeps_seat(creature_record& player, int mount_level, int damage) {
    const int difficulty = mount_level + (player.reins_busy ? 20 : 0);
    // Copied before the training, so what this jolt teaches does not help against it.
    const int skill = player.skill_proficiency[Proficiency::riding];
    train_riding(player, damage, difficulty);

    // Damage 40 and difficulty 30 roll 0 to 79. Skill 1500 holds below 60, so one such jolt in
    // four unseats the rider.
    if (random_below(damage / 2 + 2 * difficulty) >= skill / 30 + 10) return false;
    if (!player.reins_busy && is_one_of(player.class_index, Class::beastmaster, Class::cavalry)) return true;
    // Even a passed test leaves a small chance of falling: at level 20 one in 90, or one in 70
    // with busy reins.
    return !one_in((player.reins_busy ? 2 : 3) * player.level + 30);
}

std::optional<Pos> choose_landing(creature_record& player) {
    std::optional<Pos> landing;
    int candidates = 0;
    for (const Pos step : neighbour_steps) {
        const Pos pos = player.pos() + step;
        if (!is_inner_grid(pos) || monster_at(pos) != nullptr || grid_has(pos, Terrain::pattern)) continue;
        if (!bears_a_body(feature_at(pos)) && !player_can_ride_onto(player, cell_at(pos), false)) continue;
        // The nth candidate replaces the choice with chance 1/n, which makes all candidates
        // equally likely without storing them.
        if (one_in(++candidates)) landing = pos;
    }
    return landing;
}

void tumble_to(creature_record& player, Pos landing) {
    const Pos saddle = player.pos();
    // The position changes before the redraws, so that the old grid is drawn without the player
    // and the new one with them.
    player.set_pos(landing);
    redraw_grid(player, saddle);
    redraw_grid(player, landing);
    recenter_map_panel(player);
}

void find_feet(creature_record& player) {
    leave_saddle(player);
    // Recomputed at once rather than left to the update flags, because `fall_off_mount` reads
    // `can_fly` right after this and must see the player without the mount.
    compute_creature_bonuses(player, true);
    player.update_word |=
        Update::bonuses | Update::view | Update::light | Update::monster_light | Update::monsters | Update::flow;
    window_word |= Window::overhead | Window::dungeon_view;
    redraw_word |= Redraw::extras | Redraw::mount_health;
}

} // namespace

void leave_saddle(creature_record& player) {
    player.mount_index = 0;
    player.pet_option_flags.clear(PetOption::free_hands);
    player.reins_busy = player.reins_busy_before = false;
}

bool ride_command(bool force) {
    creature_record& player = player_creature;
    const std::optional<int> direction = ask_plain_direction(player);
    if (!direction) return false;
    // The form is given up only after a direction was chosen, so cancelling the prompt changes
    // nothing.
    end_action_in_form(player);

    const Pos pos = step_from(player.pos(), *direction);
    // Kept in a variable because `mount` and `dismount` change what `is_riding` answers, and the
    // result still needs the old answer.
    const bool mounting = !player.is_riding();
    if (!(mounting ? mount(player, pos, force) : dismount(player, pos))) return false;

    redraw_word |= Redraw::map | Redraw::extras | Redraw::mount_health;
    player.update_word |= Update::bonuses | Update::forget_view | Update::forget_light;
    move_creature_to_grid(player, pos, MOVE_HANDLE_PENDING | MOVE_ENERGY_USE | MOVE_NO_PICKUP | MOVE_NO_SWAP);
    return mounting;
}

bool fall_off_mount(creature_record& player, int damage, bool force) {
    if (!player.is_riding() || overview_map_mode) return false;
    // Bound to the slot now, since `find_feet` zeroes `mount_index` before the last message names
    // the mount.
    const creature_record& steed = monster_list[player.mount_index];
    const int mount_level = species_info[steed.species].level;
    const int hurt = mount_level + 3;

    std::optional<Pos> landing;
    // A negative damage without `force` skips both the test and the search for a landing, so the
    // player ends up on foot on the same grid.
    if (damage >= 0 || force) {
        if (!force && keeps_seat(player, mount_level, damage)) return false;
        landing = choose_landing(player);
        // With no grid to land on the rider is hurt but stays mounted, and the caller is told that
        // no fall took place.
        if (!landing) {
            show_message_formatted("%sから振り落とされそうになって、壁にぶつかった。", describe_creature(steed));
            damage_creature(nullptr, player, DamageKind::hazard, hurt, "壁への衝突");
            return false;
        }
        tumble_to(player, *landing);
    }
    find_feet(player);

    const bool fell = force || !player.can_fly;
    if (fell) {
        damage_creature(nullptr, player, DamageKind::hazard, hurt, "落馬");
    } else {
        show_message_formatted("%sから落ちたが、空中でうまく体勢を立て直して着地した。", describe_creature(steed));
    }
    // `tumble_to` only set the position; this runs the move proper on the landing grid. It waits
    // for the damage, because a dead player must not go through it.
    if (landing && !player.is_dead) move_creature_to_grid(player, player.pos(), MOVE_NO_PICKUP | MOVE_NO_SWAP);
    return fell;
}

bool player_can_ride_onto(creature_record& player, const grid_cell& cell, bool as_rider) {
    // The whole record is put back, so that the trial leaves no trace in what was derived from it.
    const ScopedValue trial(player, player);
    const ScopedValue quiet(quiet_update, true);
    if (as_rider) {
        // The player is treated as already riding what stands on the cell, so the recomputed
        // abilities are those of the pair when the terrain is tested.
        player.mount_index = cell.monster_index;
    } else {
        leave_saddle(player);
    }
    compute_creature_bonuses(player, false);
    return creature_can_enter_feature(cell.f_idx, EnterMode::allow_pattern, player);
}
