/*
 * Works out what one direction of a monster's movement comes to: a step, a blow, a door or wall
 * broken, or nothing. try_monster_step fills a StepTry for the grid ahead: size_up_grid proposes a
 * move from the terrain, meet_what_is_there lets wards, runes, the player and other monsters
 * withdraw it, and take_step carries out what is left. MonsterStepState comes in from the caller
 * and outlives the try, so it gathers results across directions. Blows, runes, doors and walls can
 * end the monster's life midway, so its existence is tested after them, before the record is used
 * further.
 */
#include "monster/turn/step.h"

#include "core/message.h"
#include "core/random.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "game/melee/melee.h"
#include "game/move/movement.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/location.h"
#include "model/options.h"
#include "model/species.h"
#include "model/terrain.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pet/relations.h"
#include "monster/pet/riding.h"
#include "monster/placement/placement.h"
#include "monster/species_rules.h"
#include "monster/turn/goals.h"
#include "monster/visibility.h"
#include "object/describe/describe_object.h"
#include "object/object_list.h"
#include "world/current_dungeon.h"
#include "world/disturb.h"
#include "world/feature_change.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"
#include "world/sight/view.h"

namespace {

/// What one try has found out about the grid ahead.
struct StepTry {
    Pos to;
    // Judged on the terrain as it stood before this try altered any door or wall; it is not worked
    // out again.
    bool can_cross = false;
    // Only a proposal until the last check in try_monster_step; meet_monster withdraws it and may
    // grant it again.
    bool do_move = false;
    // While this stays false and the monster lives, the try costs nothing and another direction
    // may follow.
    bool ends_turn = false;
    bool bashed_door = false;
    bool kills_wall = false;
    // The terrain had to change before the monster could enter, so a water-bound monster is
    // checked again against the new terrain.
    bool must_alter = false;
};

bool has(const creature_record& monster, Trait trait) {
    return creature_has_trait(trait, monster);
}

// The range of the roll against a door's power, so wounds make a monster worse at doors. With 200
// hit points the roll is 0 to 19, and a lock of power 5 yields to 6 and above, 14 times in 20.
int door_strength(const creature_record& monster) {
    return monster.hp / 10;
}

bool can_crush_glass(const creature_record& monster, const Feature& feature) {
    return !feature.has(Terrain::glass) || monster_can_break_glass(monster);
}

// Boring covers two cases: terrain the monster could cross anyway but which blocks sight, and
// terrain it could not cross, which a mount leaves alone. In both the feature must be open to
// hurt_disi, not permanent, and not glass too strong for the monster.
bool bores_into(const creature_record& monster, const StepTry& step, const MonsterStepState& state) {
    if (!has(monster, Trait::bores_through_walls)) return false;
    const Feature& feature = feature_at(step.to);
    const bool wants = (step.can_cross && !feature.has(Terrain::los)) || (!step.can_cross && !state.is_mount);
    return wants && feature.has(Terrain::hurt_disi) && !feature.has(Terrain::permanent) &&
           can_crush_glass(monster, feature);
}

// Permissions bind pets only; any other monster passes whatever the player has set.
bool pet_may(const creature_record& monster, const creature_record& player, PetOption permission) {
    return !monster.is_pet() || player.pet_option_flags.has(permission);
}

void bash_door(creature_record& player, StepTry& step) {
    const Feature& door = feature_at(step.to);
    // Copied before the grid is altered, since the choice between breaking and opening below
    // depends on the old door.
    const bool glass = door.has(Terrain::glass);
    show_message(glass ? "ガラスが砕ける音がした！" : "ドアを叩き開ける音がした！");
    if (disturb_minor) disturb_player(player, false);
    // can_cross was judged with the door still shut; this flag is what gets the move past the
    // final check. Unlike opening a door, bashing lets the monster step through in the same turn.
    step.bashed_door = true;
    step.do_move = true;
    step.must_alter = true;
    const int feature = cell_at(step.to).f_idx;
    // Half of the doors break outright. The rest swing open, unless the door is glass or opening
    // would leave the same feature, in which case it breaks as well.
    const bool breaks = random_below(100) < 50 || feature_after_action(feature, Terrain::open) == feature || glass;
    alter_grid_by_action(step.to, breaks ? Terrain::bash : Terrain::open);
}

/// The grid ahead has changed under the monster's hands. False when it died of the change.
bool outlives_grid_change(creature_record& player, const creature_record& monster, MonsterStepState& state) {
    // Set before the test of survival, so the caller learns of the changed view even when the
    // monster died.
    state.view_changed = true;
    if (monster_exists(monster)) return true;
    player.update_word |= Update::flow;
    return false;
}

/// True when the door opened or its lock gave way, which costs the turn.
bool open_door(const creature_record& monster, const Feature& door, StepTry& step) {
    const bool locked = door.power != 0;
    // A failed try at the lock leaves ends_turn unset, so the monster can still go another way
    // this turn.
    if (locked && random_below(door_strength(monster)) <= door.power) return false;
    // A locked door is only unlocked here. do_move stays false in both cases, so passing through
    // takes a later try.
    alter_grid_by_action(step.to, locked ? Terrain::disarm : Terrain::open);
    step.ends_turn = true;
    return true;
}

/// A closed door in the way. A door that can be opened is only ever opened or unlocked; the others are bashed.
/// False when the monster died of it.
bool deal_with_door(creature_record& player, creature_record& monster, StepTry& step, MonsterStepState& state) {
    if (!has(monster, Trait::forces_doors) || !pet_may(monster, player, PetOption::open_doors)) return true;
    const Feature& door = feature_at(step.to);
    bool changed = false;
    if (door.has(Terrain::open)) {
        changed = open_door(monster, door, step);
    } else if (door.has(Terrain::bash) && can_crush_glass(monster, door) &&
               random_below(door_strength(monster)) > door.power) {
        bash_door(player, step);
        changed = true;
    }
    // Survival is tested only if the door gave way; a door that held has changed nothing.
    return !changed || outlives_grid_change(player, monster, state);
}

/// A monster that never strikes leaves the runes under the player alone, as it leaves the player.
bool spares_runes_at(const creature_record& player, const creature_record& monster, Pos to) {
    return has(monster, Trait::makes_no_melee) && to == player.pos();
}

/// A warding rune holds a monster out of its grid. True when the monster gets through.
bool passes_ward(creature_record& player, const creature_record& monster, Pos to) {
    grid_cell& cell = cell_at(to);
    if (!grid_is_glyph(cell) || spares_runes_at(player, monster, to)) return true;
    if (monster.is_pet()) return false;
    // The roll runs from 1 to 550 and must fall below the monster's level. At level 55 that is 54
    // chances in 550, about one in ten; at level 1 the rune never breaks.
    if (random_below(550) + 1 >= species_of(monster).level) return false;
    if (cell.info.has(CellInfo::remembered)) show_message("守りのルーンが壊れた！");
    remove_placed_feature(player, to);
    memorize_grid(player, to);
    return true;
}

/// An explosive rune on the grid. False when it stops the step; `died` tells whether it killed the monster.
bool passes_explosive_rune(creature_record& player, creature_record& monster, Pos to, bool& died) {
    if (!grid_is_minor_glyph(cell_at(to)) || spares_runes_at(player, monster, to)) return true;
    // A pet stops short of the rune without setting it off.
    if (monster.is_pet()) return false;
    set_off_explosive_rune(to, species_of(monster));
    memorize_grid(player, to);
    redraw_grid(player, to);
    // The blast may have removed the monster, so this is asked before anything else touches the
    // record.
    died = !monster_exists(monster);
    return !died;
}

// The dungeon's ban on melee binds only monsters with their wits about them: confused or
// dull-witted ones strike all the same.
bool melee_is_forbidden_for(const creature_record& monster) {
    return dungeon_has(DungeonFlag::no_melee) && monster.timed_confused == 0 && !has(monster, Trait::dull_witted);
}

/// Whether it strikes or holds back, a monster that meets the player spends its turn there.
void attack_player_grid(creature_record& monster, StepTry& step) {
    step.do_move = false;
    step.ends_turn = true;
    if (has(monster, Trait::makes_no_melee) || melee_is_forbidden_for(monster)) return;
    melee_attack_grid(monster, step.to);
}

// Strength is level times experience value, and a tie is not enough: level 20 with 50 gives 1000
// and beats level 30 with 30, which gives 900. The grid must also be one the killer could enter,
// and the player's mount is never a target on these grounds.
bool kills_to_pass(const creature_record& monster, const creature_record& other, const StepTry& step) {
    const Species& own = species_of(monster);
    const Species& theirs = species_info[other.species];
    return has(monster, Trait::attacks_weaker) && !has(monster, Trait::makes_no_melee) &&
           own.level * own.exp > theirs.level * theirs.exp && step.can_cross && !is_player_mount(other);
}

// Pushing past compares experience value alone. The two trade places, so the weaker monster must
// also be able to stand on the terrain the stronger one is leaving.
bool pushes_past(const creature_record& monster, const creature_record& other, const StepTry& step) {
    return has(monster, Trait::pushes_past_weaker) && !has(monster, Trait::stationary) &&
           species_of(monster).exp > species_info[other.species].exp && step.can_cross && !is_player_mount(other) &&
           can_species_cross_feature(cell_at(monster.pos()).f_idx, other.species);
}

// Fighting comes before pushing past, and a monster that qualifies for a fight never pushes, even
// if it cannot strike. Confusion makes any neighbour a target, friend or not.
void meet_monster(creature_record& monster, creature_record& other, StepTry& step) {
    step.do_move = false;
    if (kills_to_pass(monster, other, step) || monsters_are_at_war(monster, other) || monster.timed_confused != 0) {
        if (has(monster, Trait::makes_no_melee) || !monster_exists(other) || other.hp < 0) return;
        // Without an attack it tries its next direction, unless melee is forbidden here and it is too muddled to
        // know better.
        const bool attacked = attack_grid_in_melee(monster, step.to).attacked;
        if (attacked || (dungeon_has(DungeonFlag::no_melee) && !melee_is_forbidden_for(monster))) {
            step.ends_turn = true;
        }
        return;
    }
    if (pushes_past(monster, other, step)) {
        step.do_move = true;
        // Being shoved aside wakes the other monster.
        set_timed_paralyzed(other, 0);
    }
}

/// Breaks down the wall ahead. False when the monster died of it.
bool break_wall(creature_record& player, creature_record& monster, StepTry& step, MonsterStepState& state) {
    if (one_in(20)) {
        show_message(feature_at(step.to).has(Terrain::glass) ? "何かの砕ける音が聞こえる。"
                                                             : "ギシギシいう音が聞こえる。");
    }
    // The message above is chosen first because it depends on the old feature.
    alter_grid_by_action(step.to, Terrain::hurt_disi);
    // The turn is spent even if a later check keeps the monster from entering the gap.
    step.ends_turn = true;
    return outlives_grid_change(player, monster, state);
}

// Also serves for an empty grid, where the old cell simply gets index 0. The occupant is looked up
// before either cell is written, as the lookup would otherwise find the mover, and both positions
// are set before the views are updated.
void swap_with_occupant(creature_record& player, creature_record& monster, Pos to) {
    const Pos from = monster.pos();
    creature_record* other = monster_at(to);
    cell_at(from).monster_index = other != nullptr ? other->list_index : 0;
    cell_at(to).monster_index = monster.list_index;
    monster.set_pos(to);
    if (other != nullptr) {
        other->set_pos(from);
        update_monster_view(player, *other, true);
    }
    update_monster_view(player, monster, true);
    redraw_grid(player, from);
    redraw_grid(player, to);
}

// Only a visible, hostile monster interrupts the player. The danger test goes by the species it
// appears to be, and counts it only if that species has kills on record and is at least the
// player's level.
void disturb_by_moving(creature_record& player, const creature_record& monster) {
    if (!monster.is_visible || !monster.is_hostile()) return;
    const bool near = disturb_near && grid_in_view(monster.pos()) && projection_reaches(player.pos(), monster.pos());
    const Species& species = species_info[monster.shown_species];
    const bool dangerous = disturb_high && species.lore.total_kills != 0 && species.level >= player.level;
    if (disturb_move || near || dangerous) disturb_player(player, false);
}

/// False when the step could not be taken.
bool take_step(creature_record& player, creature_record& monster, const StepTry& step) {
    const Feature& feature = feature_at(step.to);
    // Trees slow whatever neither flies nor is at home there: energy_to_act is a wait that counts
    // down, so adding about 100 puts off the next turn.
    if (feature.has(Terrain::tree) && !has(monster, Trait::flies) && !has(monster, Trait::habitat_forest_and_lava)) {
        monster.energy_to_act += random_normal(100, 25);
    }
    // A ridden monster moves by moving its rider, and that move can fail.
    if (is_player_mount(monster)) return move_creature_to_grid(player, step.to, MOVE_NO_PICKUP);
    swap_with_occupant(player, monster, step.to);
    return true;
}

/// Looks at the grid ahead and decides what the monster does there.
void size_up_grid(creature_record& player, creature_record& monster, StepTry& step, MonsterStepState& state) {
    const int feature = cell_at(step.to).f_idx;
    step.can_cross = can_species_cross_feature(
        feature, monster.species, state.is_mount ? Flags<Crossing>(Crossing::as_mount) : Flags<Crossing>{});
    // Occupied grids come first, whatever their terrain, so that a monster can strike at something
    // standing where it could not go itself. can_cross is still recorded, and stops it from moving
    // in there.
    if (step.to == player.pos() || cell_at(step.to).monster_index != 0) {
        step.do_move = true;
    } else if (bores_into(monster, step, state)) {
        step.do_move = step.kills_wall = true;
        step.must_alter = !step.can_cross;
    } else if (step.can_cross) {
        step.do_move = true;
    } else if (feature_is_closed_door(feature)) {
        state.died = !deal_with_door(player, monster, step, state);
    }
}

/// The rules that may stop the step or turn it into an attack. False when the monster died.
bool meet_what_is_there(creature_record& player, creature_record& monster, StepTry& step) {
    // The order matters: a monster held off by a ward neither sets off an explosive rune nor
    // reaches the player or monster beyond.
    if (!passes_ward(player, monster, step.to)) step.do_move = false;
    bool died = false;
    if (step.do_move && !passes_explosive_rune(player, monster, step.to, died)) step.do_move = false;
    if (died) return false;

    if (step.do_move && step.to == player.pos()) attack_player_grid(monster, step);
    // Meeting the player has already cleared do_move, so a monster sharing the player's grid is
    // not fought as well.
    if (step.do_move && monster_at(step.to) != nullptr) meet_monster(monster, *monster_at(step.to), step);
    // The blows just struck may have cost the attacker its own life.
    return monster_exists(monster);
}

} // namespace

bool try_monster_step(creature_record& player, creature_record& monster, int direction, MonsterStepState& state) {
    if (direction == random_move_direction) direction = neighbour_directions[random_below(8)];
    StepTry step;
    step.to = step_from(monster.pos(), direction);
    // Off the floor there is nothing to try, and the turn is not spent.
    if (!is_on_floor(step.to)) return true;

    size_up_grid(player, monster, step, state);
    if (state.died) return false;
    if (step.do_move && !meet_what_is_there(player, monster, step)) {
        state.died = true;
        return false;
    }
    // A mount does not walk off by itself unless the reins are busy or it is afraid. This comes
    // after the meetings, so it can still fight, and before the wall is broken, so it does not
    // bore ahead in vain.
    if (step.do_move && state.is_mount && !player.reins_busy && monster.timed_afraid == 0) step.do_move = false;
    if (step.do_move && step.kills_wall && !break_wall(player, monster, step, state)) {
        state.died = true;
        return false;
    }
    // The terrain is read afresh here, because the door or wall has by now become something else
    // that a water-bound monster may be unable to enter.
    if (step.must_alter && has(monster, Trait::water_bound) &&
        !can_species_cross_feature(cell_at(step.to).f_idx, monster.species)) {
        step.do_move = false;
    }
    // Occupied grids were let through without regard to terrain, so the move needs its grounds
    // here. Stationary monsters are stopped only now, which leaves them free to attack and to open
    // doors.
    if (step.do_move && (!(step.can_cross || step.kills_wall || step.bashed_door) || has(monster, Trait::stationary))) {
        step.do_move = false;
    }

    if (step.do_move) {
        step.ends_turn = true;
        // A mount whose rider could not be moved ends its turn with state.moved still false.
        if (!take_step(player, monster, step)) return false;
        state.moved = true;
        disturb_by_moving(player, monster);
        handle_objects_under_monster(player, monster);
    }
    // Covers turns spent without a step, such as a blow at the player or a door unlocked.
    if (step.ends_turn && !state.moved) state.turn_used = true;
    return !step.ends_turn;
}

void handle_objects_under_monster(creature_record& player, creature_record& monster) {
    const bool takes = has(monster, Trait::picks_up_objects);
    const bool crushes = has(monster, Trait::crushes_objects);
    // A pet needs both the trait and the player's permission to pick things up, and never crushes
    // objects.
    if (monster.is_pet() ? !(takes && player.pet_option_flags.has(PetOption::pick_up_items)) : !(takes || crushes)) {
        return;
    }
    const Pos pos = monster.pos();
    const bool player_sees = player_sees_grid(player, pos);
    for (object_record& object : objects_at(pos)) {
        if (takes) {
            // Picking up takes precedence over crushing, so a monster with both traits leaves
            // gold, statues and corpses intact.
            if (object.tval == Tval::gold || object.tval == Tval::statue || object.tval == Tval::corpse) continue;
            const std::string name = describe_object(object);
            // One time in three a dull-witted monster fumbles and the object stays on the floor.
            if (has(monster, Trait::dull_witted) && one_in(3)) {
                if (monster.is_visible && player_sees) {
                    show_message_formatted("%^sは%sを拾おうとしたが、だめだった。", describe_creature(monster), name);
                }
                continue;
            }
            if (player_sees) show_message_formatted("%^sが%sを拾った。", describe_creature(monster), name);
            give_object_to_monster(object_index(object), monster.list_index);
        } else if (!monster.is_pet()) {
            if (grid_in_view(pos)) {
                show_message_formatted("%^sが%sを破壊した。", describe_creature(monster), describe_object(object));
            }
            free_object_slot(object_index(object));
        }
    }
}
