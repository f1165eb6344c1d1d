/*
 * Moves a creature to a grid that was picked or aimed at, and decides what happens when the move
 * goes wrong. The two menu-driven jumps share one path: pick a grid, pay energy, then land there
 * or be thrown at random. Swapping, escaping and dashing make their own checks first and then hand
 * the move to the teleport or movement code. Origins and targets are read before anything moves,
 * because the later steps change positions. The dash traces its path first, then announces, moves
 * and attacks in that order.
 */
#include "effect/teleport/jump.h"

#include <optional>
#include <vector>

#include "core/message.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "core/sound_request.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "effect/aim.h"
#include "effect/projection/path.h"
#include "effect/teleport/teleport.h"
#include "game/melee/melee.h"
#include "game/move/movement.h"
#include "game/target/direction_prompt.h"
#include "game/target/targeting.h"
#include "model/sound.h"
#include "model/species_id.h"
#include "model/sval.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/visibility.h"
#include "object/drop.h"
#include "object/make/make_object.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

constexpr int dash_range = 5;

/// The strain eases with the level, and beyond the sixtieth the jump gains time.
void charge_jump_energy(creature_record& creature) {
    // Worked example: a draw of 100 at level 20 adds 100 * 40 / 100 = 40 to the wait, at level 60
    // it adds nothing, and at level 70 it takes 10 off.
    creature.energy_to_act += random_normal(100, 25) * (60 - creature.level) / 100;
}

// True means that a grid was chosen, even when the jump then failed, so a caller can charge for
// the attempt. Only leaving the cursor prompt gives false.
bool ask_and_jump(creature_record& creature, std::string_view failure) {
    const std::optional<Pos> destination = pick_grid_with_cursor(creature);
    if (!destination) return false;
    if (!jump_to_chosen_grid(creature, *destination)) show_message(failure);
    return true;
}

// Lets a check show its reason and fail in a single return statement.
bool refuse(std::string_view reason) {
    show_message(reason);
    return false;
}

bool has_wits_to_escape(const creature_record& creature) {
    if (creature.is_dead || creature.timed_confused != 0 || creature.timed_blind != 0) return false;
    if (creature.timed_paralyzed != 0 || creature.timed_hallucinating != 0) return false;
    // Stun works against a roll out of 200: at 50 the escape passes about three times in four, and
    // from 200 upwards it cannot pass.
    return random_below(200) >= creature.timed_stun;
}

void vanish_leaving_decoy(creature_record& creature) {
    // Kept before the teleport, since the decoy has to lie where the creature stood and not where
    // it lands.
    const Pos origin = creature.pos();
    teleport_player_by_distance(creature, random_between(11, 100));
    object_record decoy = make_plain_object(Tval::statue, sval::statue::wooden);
    decoy.pval = species_id::decoy_figure;
    drop_object_near(decoy, never_breaks, origin);
}

std::optional<Pos> ask_dash_target(creature_record& caster) {
    // The override holds while the player aims and ends with this function, so the prompt offers
    // no more than the dash can cover.
    const ScopedValue range(projection_range_override, dash_range);
    const std::optional<int> direction = ask_aim_direction(caster);
    if (!direction) return std::nullopt;
    return aimed_grid(caster.pos(), *direction, dash_range);
}

// Result of tracing a dash. `last_free` starts as the caster's own grid, so an unchanged value
// means that there was no room to move. `obstacle` is the first grid that could not be entered,
// and stays empty when the whole path was clear.
struct Dash {
    Pos last_free;
    std::optional<Pos> obstacle = {};
};

Dash trace_dash(const creature_record& caster, Pos target) {
    Dash dash{caster.pos()};
    for (const Pos pos :
         projection_path(caster.pos(), target, dash_range, PROJ_STOP_AT_CREATURE | PROJ_AFFECT_CREATURES)) {
        // A grid counts as free only if it can hold something, has no monster and has terrain that
        // the caster can enter. The obstacle may therefore be a monster or plain terrain, and the
        // caller has to look which. With a monster on the fourth grid, `last_free` is the third
        // and `obstacle` the fourth.
        const bool free = grid_has(pos, Terrain::place) && monster_at(pos) == nullptr && pos != caster.pos() &&
                          creature_can_enter_feature(cell_at(pos).f_idx, {}, caster);
        if (!free) {
            dash.obstacle = pos;
            break;
        }
        dash.last_free = pos;
    }
    return dash;
}

void announce_dash_at(creature_record& monster, const creature_record* aimed, bool moves) {
    // Brings the monster's visibility up to date, because the wording below depends on it.
    update_monster_view(player_creature, monster, true);
    // Something other than the aimed monster is in the way. `aimed` may be null, when no monster
    // stood on the target, and then the word for "another" is left out.
    if (&monster != aimed) {
        show_message_formatted("%s%sが立ちふさがっている！", aimed != nullptr ? "別の" : "",
                               monster.is_visible ? "モンスター" : "何か");
    } else if (moves) {
        show_message_formatted("素早く%sの懐に入り込んだ！", describe_creature(monster));
    }
}

} // namespace

// Energy is charged once for the attempt and again when it fails. At level 20 the grid may be up
// to 20 away and the jump still fails one time in 12. A failure throws the creature up to 44 grids
// away, onto terrain that a chosen landing would refuse.
bool jump_to_chosen_grid(creature_record& creature, Pos destination) {
    const int level = creature.level;
    charge_jump_energy(creature);
    if (player_can_teleport_onto(creature, destination) &&
        grid_distance(creature.pos(), destination) <= level / 2 + 10 && !one_in(level / 10 + 10)) {
        teleport_player_near_grid(destination);
        return true;
    }

    charge_jump_energy(creature);
    teleport_player_by_distance(creature, 2 * level + 4, Teleport::any_terrain);
    return false;
}

bool step_through_to_chosen_grid(creature_record& creature) {
    return ask_and_jump(creature, "精霊界から物質界に戻る時うまくいかなかった！");
}

bool mirror_walk_to_chosen_grid() {
    return ask_and_jump(player_creature, "鏡の世界をうまく通れなかった！");
}

bool swap_places_with_target(creature_record& caster, int direction) {
    const Pos pos = aimed_grid(caster.pos(), direction, 1);
    // This check shows its own message, so no other is given here.
    if (teleport_is_prevented(caster)) return false;

    creature_record* monster = is_on_floor(pos) ? monster_at(pos) : nullptr;
    // The mount is refused because it already shares the caster's grid.
    if (monster == nullptr || monster->list_index == caster.mount_index)
        return refuse("それとは場所を交換できません。");
    // At level 20 the reach is 20 * 3 / 2 + 10 = 40 grids.
    if (cell_at(pos).info.has(CellInfo::vault_grid) || grid_distance(caster.pos(), pos) > caster.level * 3 / 2 + 10)
        return refuse("失敗した。");

    // Done before the resistance check, so a monster that resists the swap has its paralysis ended
    // all the same.
    set_timed_paralyzed(*monster, 0);
    if (creature_has_trait(Trait::resists_teleport, *monster)) return refuse("テレポートを邪魔された！");

    request_sound_effect(Sound::teleport);
    move_creature_to_grid(caster, pos, teleport_arrival);
    return true;
}

// A creature without its wits keeps the escape ready, while one that gets past that test has spent
// it even if the roll fails. The one-in-three failure applies only after a hit. A late escape
// still returns true, though its message tells of the blow.
bool substitution_escape(creature_record& creature, bool before_hit) {
    if (!has_wits_to_escape(creature)) return false;

    // Spent first, so that nothing met on the way can set off a second escape.
    creature.defence_bits.clear(DefenceBit::substitution);
    redraw_word |= Redraw::effects;
    if (!before_hit && one_in(3)) return refuse("失敗！逃げられなかった。");

    vanish_leaving_decoy(creature);
    show_message(before_hit ? "攻撃を受ける前に素早く身をひるがえした。" : "失敗！攻撃を受けてしまった。");
    return true;
}

bool dash_into_melee(creature_record& caster, bool* attack_result, int* struck_monster) {
    // Both results are set before the prompt, so a cancelled aim leaves them with defined values.
    if (attack_result != nullptr) *attack_result = false;
    if (struck_monster != nullptr) *struck_monster = 0;
    const std::optional<Pos> target = ask_dash_target(caster);
    if (!target) return false;

    // The target may lie on the border, so it is tested before the monster there is looked up.
    const creature_record* aimed = is_inner_grid(*target) ? monster_at(*target) : nullptr;
    const Dash dash = trace_dash(caster, *target);
    const bool moves = dash.last_free != caster.pos();
    creature_record* met = dash.obstacle ? monster_at(*dash.obstacle) : nullptr;
    if (met != nullptr) {
        announce_dash_at(*met, aimed, moves);
    } else if (dash.obstacle) {
        // No monster met, so terrain stopped the dash. The wording depends on whether a monster
        // had been aimed at.
        show_message(aimed != nullptr ? "失敗！" : "ここには入身では入れない。");
    }

    // Forced, so that neither a bar on teleporting nor a vault grid stops the rush.
    if (moves) teleport_player_near_grid(dash.last_free, Teleport::forced);
    if (met != nullptr) {
        // The slot is noted before the attack, since the blow may kill the monster.
        if (struck_monster != nullptr) *struck_monster = met->list_index;
        const bool connected = melee_attack_grid(caster, *dash.obstacle, MeleeTechnique::close_in);
        if (attack_result != nullptr) *attack_result = connected;
    }
    return true;
}
