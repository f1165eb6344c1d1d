/*
 * Carries a creature onto a grid and plays out what arriving there brings. `move_creature_to_grid`
 * is the hub: it changes the grid, then deals with the song, searching and floor objects, and last
 * with an entrance, a quest exit or a trap. A song or a trap can displace the creature, kill it or
 * end its stay on the floor, so `still_stands_on` is asked again after them. Entrances are only
 * queued as commands, and updates are mostly marked in shared flag words for later.
 */
#include "game/move/movement.h"

#include <utility>

#include "core/command_state.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/random.h"
#include "creature/action.h"
#include "creature/pending.h"
#include "creature/timed_effects.h"
#include "effect/projection/projection.h"
#include "game/move/floor_trap.h"
#include "game/move/pickup.h"
#include "game/move/search.h"
#include "game/panel.h"
#include "game/quest_abandon.h"
#include "game/quest_completion.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/quest.h"
#include "monster/monster_list.h"
#include "monster/species_rules.h"
#include "monster/visibility.h"
#include "object/trap_placement.h"
#include "world/current_dungeon.h"
#include "world/disturb.h"
#include "world/flow.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/mapping.h"
#include "world/sight/seeing.h"
#include "world/wilderness/overview_map.h"

namespace {

/// From this skill on, a creature searches at every step.
constexpr int constant_searching_skill = 50;

bool still_stands_on(const creature_record& creature, Pos pos) {
    return creature.pos() == pos && !creature.is_dead && !creature.leaving_floor;
}

/// The mount comes along, and a monster that is pushed past takes the grid left behind.
void swap_monsters(creature_record& mover, Pos from, Pos to) {
    // The mover already stands on `to` here. Swapping the indices is not enough, because a
    // monster's record holds its own position too, so whichever monsters are now on the two grids
    // get theirs set to match.
    std::swap(cell_at(from).monster_index, cell_at(to).monster_index);
    for (const Pos pos : {to, from}) {
        if (creature_record* monster = monster_at(pos)) {
            monster->set_pos(pos);
            update_monster_view(mover, *monster, true);
        }
    }
}

// A glowing grid ends the shadow; a dark one starts it only if the ninja gives off no light. On a
// dark grid with a light radius of 1 neither branch runs, and the shadow stays as it was.
void seek_shadows(creature_record& ninja) {
    if (cell_at(ninja.pos()).info.has(CellInfo::glowing)) {
        set_timed_shadow(ninja, false);
    } else if (ninja.light_radius <= 0) {
        set_timed_shadow(ninja, true);
    }
}

// Fast walking lasts only on ground with the `project` flag, and over deep ground only in flight.
// Otherwise the energy set for this step is replaced by the normal amount and the action ends.
void check_fast_walking(creature_record& creature) {
    const Feature& feature = feature_at(creature.pos());
    if (feature.has(Terrain::project) && (creature.can_fly || !feature.has(Terrain::deep))) return;

    show_message("ここでは素早く動けない。");
    command_energy = normal_action_energy;
    set_creature_action(creature, Action::none);
}

void change_grid(creature_record& creature, Pos to, Flags<move_mode> mode) {
    // Must be read before `set_pos`, as the swap and the redraw need the grid left behind.
    const Pos from = creature.pos();
    creature.set_pos(to);
    if (!mode.has(MOVE_NO_SWAP)) swap_monsters(creature, from, to);
    redraw_grid(creature, from);
    redraw_grid(creature, to);
    recenter_map_panel(creature);

    if (mode.has(MOVE_FORGET_FLOW)) {
        clear_flow_and_scent();
        creature.update_word |= Update::forget_view;
        redraw_word |= Redraw::map;
    }
    // These bits only request the work; `process_all_pending` is called below just for
    // MOVE_HANDLE_PENDING.
    creature.update_word |=
        Update::view | Update::light | Update::monster_light | Update::monster_distance | Update::flow;
    window_word |= Window::overhead | Window::dungeon_view;

    // A creature that cannot see the ground and arrives on a trap leaves the unsafe mark standing,
    // so the map does not pass the grid off as checked.
    const bool sees_ground = creature.timed_blind == 0 && !creature_grid_unseen(creature);
    if (sees_ground || !grid_has(to, Terrain::trap)) cell_at(to).info.clear(CellInfo::unsafe);
    if (current_level != 0 && dungeon_has(DungeonFlag::forget)) forget_whole_level(creature);
    if (mode.has(MOVE_HANDLE_PENDING)) process_all_pending(creature);

    if (creature.class_index == Class::ninja) seek_shadows(creature);
    if (creature.action == Action::fast_walking) check_fast_walking(creature);
}

void search_in_passing(creature_record& creature) {
    // A skill of 30 gives a chance of one in 20, and 49 gives one in 1. The searching action adds
    // a second search, whatever the roll gave.
    if (one_in(constant_searching_skill - creature.skill_searching)) search_adjacent_grids(creature);
    if (creature.action == Action::searching) search_adjacent_grids(creature);
}

/// The command that entering this feature starts, or `key::none`.
int entrance_command(const Feature& feature) {
    // The first match wins. The caller tests the result as a condition, so `key::none` has to be
    // zero.
    if (feature.has(Terrain::store)) return key::enter_store;
    if (feature.has(Terrain::bldg)) return key::enter_building;
    if (feature.has(Terrain::quest_enter)) return key::enter_quest;
    return key::none;
}

// The order matters: completing and abandoning need the old `current_quest`, which is then
// replaced by the number stored in the exit's grid. Setting `leaving_floor` makes the move report
// false.
void take_quest_exit(creature_record& creature, Pos pos) {
    if (quest_list[current_quest].type == QuestType::find_exit) complete_quest(current_quest, creature);
    abandon_current_quest(creature);
    current_quest = cell_at(pos).special;
    current_level = 0;
    creature.set_surface_pos({});
    creature.leaving_floor = true;
}

void step_on_trap(creature_record& creature, Pos pos, bool break_trap) {
    disturb_player(creature, false);
    // A trap still disguised or secret is announced and revealed before it goes off.
    if (cell_at(pos).mimic != 0 || grid_has(pos, Terrain::secret)) {
        show_message("トラップだ！");
        reveal_hidden_grid(pos);
    }
    trigger_trap(creature, break_trap);
}

} // namespace

bool creature_can_enter_feature(int feature, Flags<EnterMode> mode, const creature_record& creature) {
    // When riding, the mount's species alone decides; the rider's flying, swimming or passing
    // through walls does not count.
    if (creature.is_riding()) {
        Flags<Crossing> crossing = Crossing::as_mount;
        crossing.set(Crossing::pattern_allowed, mode.has(EnterMode::allow_pattern));
        return can_species_cross_feature(feature, monster_list[creature.mount_index].species, crossing);
    }

    const Feature& row = f_info[feature];
    // Comes before the movement flags, so a Pattern tile is refused even if it has `move`.
    if (row.has(Terrain::pattern) && !mode.has(EnterMode::allow_pattern)) return false;
    return row.has(Terrain::move) || (row.has(Terrain::can_fly) && creature.can_fly) ||
           (row.has(Terrain::can_swim) && creature.can_swim) || (row.has(Terrain::can_pass) && creature.can_pass_walls);
}

bool move_creature_to_grid(creature_record& creature, Pos pos, Flags<move_mode> mode) {
    // With MOVE_STAY the creature keeps its grid, but objects, entrances and quest exits still
    // take effect; traps and the detection border do not.
    const bool moves = !mode.has(MOVE_STAY);
    if (overview_map_mode) discover_wilderness_around(pos);
    if (moves) change_grid(creature, pos, mode);

    if (mode.has(MOVE_ENERGY_USE)) {
        if (creature.sings(Song::disintegration)) {
            launch_projection(&creature, 0, pos, creature.level + 60, GF_DISINTEGRATE,
                              PROJ_AFFECT_OBJECTS | PROJ_AFFECT_CREATURES);
            // The blast is centred on the singer's own grid, so the singer may be gone, and
            // searching or picking up here would be wrong.
            if (!still_stands_on(creature, pos)) return false;
        }
        search_in_passing(creature);
    }
    if (!mode.has(MOVE_NO_PICKUP)) pick_up_floor_pile(creature, mode.has(MOVE_DO_PICKUP));

    if (const int command = entrance_command(feature_at(pos))) {
        disturb_player(creature, false);
        // Entering costs no energy by itself.
        command_energy = 0;
        queued_command_key = command;
    } else if (grid_has(pos, Terrain::quest_exit)) {
        take_quest_exit(creature, pos);
    } else if (moves && grid_has(pos, Terrain::hit_trap)) {
        step_on_trap(creature, pos, mode.has(MOVE_BREAK_TRAP));
        if (!still_stands_on(creature, pos)) return false;
    }

    if (moves && notice_leaving_detected_area(creature)) disturb_player(creature, false);
    return still_stands_on(creature, pos);
}

bool is_unsteady(const creature_record& creature) {
    return creature.timed_confused != 0 || creature.timed_stun != 0 || creature.timed_hallucinating != 0;
}

bool notice_leaving_detected_area(creature_record& creature) {
    // With both options off the flag stays set, so turning one on later can still give the
    // warning.
    if (!disturb_trap_detect && !alert_trap_detect) return false;
    const Flags<CellInfo> info = cell_at(creature.pos()).info;
    if (!creature.in_trap_detected_area || info.has(CellInfo::trap_detected)) return false;

    // Cleared at the first grid outside, so the warning comes once until the flag is set again. It
    // is cleared even if the unsafe mark then keeps the warning silent.
    creature.in_trap_detected_area = false;
    if (info.has(CellInfo::unsafe)) return false;
    if (alert_trap_detect) show_message("* 注意:この先はトラップの感知範囲外です！ *");
    // Message and stop are separate options: with only `alert_trap_detect` on, the text appears
    // but the result is false.
    return disturb_trap_detect;
}
