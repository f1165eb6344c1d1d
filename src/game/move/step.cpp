/*
 * Carries out one step of a creature, from the wish to move to the arrival or the refusal.
 * walk_one_step fills a Step and passes it through a chain of tests: crossing the edge of a local
 * map, a monster in the way, the mount's will, the footing, and the last warnings. Callers set
 * command_energy beforehand; the tests set it to 0 for a refusal that should be free, or change it
 * for a harder step. The order matters, since later tests read can_enter and can_kill_walls as
 * earlier ones left them.
 */
#include <algorithm>
#include <limits>

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/timed_effects.h"
#include "game/command/disarm.h"
#include "game/command/doors.h"
#include "game/melee/melee.h"
#include "game/move/floor_trap.h"
#include "game/move/movement.h"
#include "magic/power/mutation.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "model/species.h"
#include "model/wilderness.h"
#include "monster/danger_warning.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/recall.h"
#include "monster/species_rules.h"
#include "world/disturb.h"
#include "world/feature_change.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"
#include "world/wilderness/overview_map.h"

namespace {

// Replaces the full cost of the step when warn_of_danger holds the walker back.
constexpr int warned_step_energy = 25;

/// One step, and what has been found out about it so far.
struct Step {
    creature_record& walker;
    int direction = 0;
    Pos from;
    Pos to;
    // Set from the terrain at first, then cleared by try_to_cross_edge for a grid on the edge of a
    // surface map.
    bool can_enter = false;
    // Worked out after the edge test, because it depends on can_enter.
    bool can_kill_walls = false;
    /// The name of the pet or friend that changes places with the walker.
    std::optional<std::string> pushed_past = std::nullopt;

    const Feature& ground() const { return feature_at(to); }
    // Uses the apparent feature, so that a message does not give away what a disguised grid really
    // is.
    const std::string& ground_name() const { return apparent_feature_at(to).name; }
    bool is_blocked() const { return !can_enter && !can_kill_walls; }
};

/// A refusal costs no time.
bool confirm_entering_chaos() {
    if (ask_yes_no("本当に〈混沌〉の領域に入りますか？")) return true;
    command_energy = 0;
    return false;
}

/// Along one axis of a local map: -1 on the first edge, 1 on the last, else 0.
int edge_side(int coordinate, int size) {
    return coordinate == 0 ? -1 : coordinate == size - 1 ? 1 : 0;
}

/// Where one who travels along an axis enters the next local map.
int arrival_coordinate(int step, int size, int unmoved) {
    // Arrival is one grid inside the border. With a size of 20, a step of 1 arrives at 1, a step
    // of -1 at 18, and no step keeps the old coordinate.
    return step > 0 ? 1 : step < 0 ? size - 2 : unmoved;
}

enum class EdgeCrossing { none, declined, crossed };

EdgeCrossing try_to_cross_edge(Step& step) {
    // Both parts are nonzero at a corner, which leads to the diagonal square of the wilderness.
    const Pos way = {edge_side(step.to.y, max_floor_height), edge_side(step.to.x, max_floor_width)};
    if (current_level != 0 || overview_map_mode || way == Pos{}) return EdgeCrossing::none;

    // Stays cleared even when no crossing follows, so an edge grid is not entered like ordinary
    // ground.
    step.can_enter = false;
    // On an edge grid the mimic stands for the terrain across the border, and 0 means there is no
    // way over.
    const int beyond = cell_at(step.to).mimic;
    const Pos square = wilderness_position + way;
    if (beyond == 0 || !creature_can_enter_feature(beyond, {}, step.walker) || !is_in_wilderness(square)) {
        return EdgeCrossing::none;
    }
    if (wilderness_at(square).terrain == WildernessTerrain::chaos && !confirm_entering_chaos()) {
        return EdgeCrossing::declined;
    }

    ambush_pending = false;
    wilderness_position = square;
    discover_wilderness_around(square);
    // Leaving by the top edge gives the row floor_height - 2 on the next map and keeps the column.
    // The cost is set afresh to that of one normal action.
    step.walker.set_surface_pos(
        {arrival_coordinate(way.y, floor_height, step.to.y), arrival_coordinate(way.x, floor_width, step.to.x)});
    step.walker.leaving_floor = true;
    command_energy = normal_action_energy;
    return EdgeCrossing::crossed;
}

bool can_kill_walls(const Step& step) {
    const Feature& ground = step.ground();
    // Ground that can be entered and seen through is simply walked on, even when it could be
    // destroyed. Permanent ground is spared in any case.
    return step.walker.destroys_walls && ground.has(Terrain::hurt_disi) && !ground.has(Terrain::permanent) &&
           !(step.can_enter && ground.has(Terrain::los));
}

bool takes_for_enemy(const Step& step, const creature_record& monster) {
    creature_record& walker = step.walker;
    // Besides open hostility, an unsteady walker, an unseen monster, a fit of rage, a forbidden
    // pattern step or a blocked grid turns the move into an attack, so changing places is left for
    // a clear step beside a visible friend.
    return monster.is_hostile() || is_unsteady(walker) || !monster.is_visible ||
           (walker.timed_berserk != 0 && creature_has_mutation(walker, Trait::mut_rage_fits)) ||
           !is_pattern_step_allowed(walker, step.from, step.to) || step.is_blocked();
}

bool turns_on_friend(const creature_record& walker) {
    const bool wields_treacherous_sword =
        is_one_of(artifact_id::treacherous_sword, walker.inventory[slot::first_hand].name1,
                  walker.inventory[slot::second_hand].name1);
    // The sword strikes on rolls of 667 to 1000, which is 334 in 1000 or about one in three. A
    // berserker needs no roll.
    return (wields_treacherous_sword && roll_die(1000) >= 667) || walker.class_index == Class::berserker;
}

/// Attacks or pushes past a monster in the way. True when the step goes on.
bool get_past_monster(Step& step) {
    creature_record* monster = monster_at(step.to);
    // The walker's own mount is no obstacle to the walker.
    if (monster == nullptr || monster->list_index == step.walker.mount_index) return true;
    // An unseen monster in a blocked grid is passed over, so the walker bumps into the obstacle
    // and learns nothing of the monster.
    if (!monster->is_visible && step.is_blocked()) return true;

    if (takes_for_enemy(step, *monster)) {
        melee_attack_grid(step.walker, step.to);
        return false;
    }

    set_timed_paralyzed(*monster, 0);
    const std::string name = describe_creature(*monster);
    if (step.walker.timed_hallucinating == 0) track_species(monster->shown_species);
    track_monster_health(monster->list_index);

    if (turns_on_friend(step.walker)) {
        melee_attack_grid(step.walker, step.to);
        return false;
    }
    // The monster has to take the walker's old grid, so it is that ground which must suit it. The
    // refusal is free.
    if (!can_species_cross_feature(cell_at(step.from).f_idx, monster->species)) {
        show_message_formatted("%^sが邪魔だ！", name);
        command_energy = 0;
        return false;
    }
    // The message waits for take_step, because the mount, the footing or a warning can still stop
    // the step.
    step.pushed_past = name;
    return true;
}

/// Why the mount will not go onto that ground; empty when it will.
std::string ground_refusal(const Step& step, const Species& mount) {
    const Feature& ground = step.ground();
    // Flight or swimming settles the matter before the checks for water and lava below.
    if (ground.has(Terrain::can_fly) && mount.has(Trait::flies)) return {};
    if (ground.has(Terrain::can_swim) && mount.has(Trait::swims)) return {};

    const bool aquatic = mount.has(Trait::water_bound);
    if (aquatic && !ground.has(Terrain::water)) {
        return format_text("%sから上がれない。", apparent_feature_at(step.from).name);
    }
    // Deep water stops a mount that neither swims nor is bound to water; shallow water stops it
    // only if it burns on touch.
    const bool shuns_water =
        ground.has(Terrain::water) && !aquatic && (ground.has(Terrain::deep) || mount.has(Trait::burns_on_touch));
    const bool shuns_lava = ground.has(Terrain::lava) && !mount.has(Trait::proof_fire_brand);
    return shuns_water || shuns_lava ? format_text("%sの上に行けない。", step.ground_name()) : std::string();
}

bool mount_obeys(const Step& step) {
    const creature_record& mount = monster_list[step.walker.mount_index];
    const Species& species = species_info[mount.species];
    // A mount that cannot move or will not take the ground costs no time. Fear, busy reins and a
    // stunned stumble leave command_energy alone, so the turn is lost.
    if (species.has(Trait::stationary)) {
        show_message("動けない！");
        command_energy = 0;
        return false;
    }
    if (mount.timed_afraid != 0) {
        show_message_formatted("%sが恐怖していて制御できない。", describe_creature(mount));
        return false;
    }
    if (step.walker.reins_busy) return false;

    if (const std::string refusal = ground_refusal(step, species); !refusal.empty()) {
        show_message(refusal);
        command_energy = 0;
        return false;
    }
    if (mount.timed_stun != 0 && one_in(2)) {
        show_message_formatted("%sが朦朧としていてうまく動けない！", describe_creature(mount));
        return false;
    }
    return true;
}

bool is_at_ease_among_trees(const creature_record& walker) {
    return walker.class_index == Class::ranger || walker.can_fly ||
           (walker.is_riding() &&
            species_info[monster_list[walker.mount_index].species].has(Trait::habitat_forest_and_lava));
}

/// The end of a map, where the scenery seems to go on.
bool is_boundary_grid(Pos pos) {
    const Feature& look = apparent_feature_at(pos);
    return cell_at(pos).mimic != 0 && grid_has(pos, Terrain::wall) && grid_has(pos, Terrain::permanent) &&
           (look.has(Terrain::move) || look.has(Terrain::can_fly)) && look.has(Terrain::project) &&
           !look.has(Terrain::open);
}

void bump_into_obstacle(const Step& step) {
    grid_cell& cell = cell_at(step.to);
    // Read before the grid is marked as remembered below. The first bump into an unknown wall
    // therefore costs the turn, and the next one is free unless the walker is unsteady.
    const bool known = cell.info.has(CellInfo::remembered) || player_sees_grid(step.walker, step.to);
    disturb_player(step.walker, false);

    if (is_boundary_grid(step.to)) {
        show_message(known ? "それ以上先には進めない。" : "それ以上先には進めないようだ。");
    } else if (known) {
        // A door opened on the way returns early and so keeps its cost.
        if (easy_open && feature_is_closed_door(apparent_feature(cell)) &&
            open_door_while_moving(step.walker, step.to)) {
            return;
        }
        show_message_formatted("%sが行く手をはばんでいる。", step.ground_name());
        request_sound_effect(Sound::hitwall);
    } else {
        show_message_formatted("%sが行く手をはばんでいるようだ。", step.ground_name());
        cell.info |= CellInfo::remembered;
        redraw_grid(step.walker, step.to);
        request_sound_effect(Sound::hitwall);
    }
    if (known && !is_unsteady(step.walker)) command_energy = 0;
}

enum class Footing { passable, refused, trapped };

Footing test_footing(const Step& step, bool pickup) {
    const Feature& ground = step.ground();
    const grid_cell& cell = cell_at(step.to);

    // Over such ground a run has to end as well, or it would try the same grid again.
    if (!ground.has(Terrain::move) && ground.has(Terrain::can_fly) && !step.walker.can_fly) {
        show_message_formatted("空を飛ばないと%sの上には行けない。", step.ground_name());
        command_energy = 0;
        running_state = 0;
        return Footing::refused;
    }
    if (ground.has(Terrain::tree) && !step.can_kill_walls) {
        // A step on the overview map is so long that twice its cost does not fit.
        constexpr int most_energy = std::numeric_limits<decltype(command_energy)>::max();
        // A step priced at 100 costs 200 among trees. Trees are handled before the blocked test,
        // so they are passable even when can_enter is false.
        if (!is_at_ease_among_trees(step.walker)) command_energy = std::min(2 * command_energy, most_energy);
        return Footing::passable;
    }
    // The two flags are compared, so pickup reverses the easy_disarm option: with the option on, a
    // plain step disarms and a step with pickup walks on. A trap that still has a mimic is not
    // offered, since that would betray it.
    if (ground.has(Terrain::disarm) && cell.mimic == 0 && pickup != easy_disarm &&
        !trap_is_harmless(cell.f_idx, step.walker)) {
        return Footing::trapped;
    }
    if (step.is_blocked()) {
        bump_into_obstacle(step);
        return Footing::refused;
    }
    return Footing::passable;
}

/// The last chances to think better of a step that is possible.
bool dares_to_step(const Step& step) {
    if (overview_map_mode && step.ground().has(Terrain::chaos_tainted) && !confirm_entering_chaos()) return false;

    // A steady walker is refused for free, while an unsteady one pays for the stumble.
    if (!is_pattern_step_allowed(step.walker, step.from, step.to)) {
        if (!is_unsteady(step.walker)) command_energy = 0;
        disturb_player(step.walker, false);
        return false;
    }
    if (step.walker.warning && !warn_of_danger(step.walker, step.to)) {
        command_energy = warned_step_energy;
        return false;
    }
    return true;
}

void take_step(const Step& step, bool pickup, bool break_trap) {
    if (step.pushed_past) show_message_formatted("%sを押し退けた。", *step.pushed_past);

    if (overview_map_mode) {
        // Prepares the place on the local map of the new square. A step along one axis gives the
        // near border on that axis and the middle on the other.
        const Pos way = direction_steps[step.direction];
        step.walker.set_surface_pos({arrival_coordinate(way.y, max_floor_height, max_floor_height / 2),
                                     arrival_coordinate(way.x, max_floor_width, max_floor_width / 2)});
    }
    // The wall is altered before the move, so that the walker arrives on the changed ground.
    if (step.can_kill_walls) {
        alter_grid_by_action(step.to, Terrain::hurt_disi);
        step.walker.update_word |= Update::flow;
    }

    Flags<move_mode> mode = MOVE_ENERGY_USE;
    // Here pickup reverses always_pickup. A caller that passes always_pickup itself, as
    // advance_travel does, gets a step without picking up.
    mode.set(MOVE_DO_PICKUP, pickup != always_pickup);
    mode.set(MOVE_BREAK_TRAP, break_trap);
    move_creature_to_grid(step.walker, step.to, mode);
}

void read_engraving(const creature_record& reader, Pos pos) {
    if (!engravings.has(pos) || reader.timed_blind != 0) return;
    // Without a glowing grid or a light of one's own the text cannot be read.
    if (!cell_at(pos).info.has(CellInfo::glowing) && reader.light_radius <= 0) return;

    show_message_formatted("%sにメッセージが刻まれている:", feature_at(pos).name);
    show_message(engravings.at(pos));
}

} // namespace

void walk_one_step(creature_record& creature, int direction, bool pickup, bool break_trap) {
    Step step{creature, direction, creature.pos(), step_from(creature.pos(), direction)};
    step.can_enter = creature_can_enter_feature(cell_at(step.to).f_idx, EnterMode::allow_pattern, creature);

    const EdgeCrossing crossing = try_to_cross_edge(step);
    // The walker now has a position on another map, so the coordinates in step no longer apply.
    if (crossing == EdgeCrossing::crossed) return;
    step.can_kill_walls = can_kill_walls(step);

    // The monster is dealt with first; a mount is asked only when the way past it is free.
    bool goes_on = get_past_monster(step) && crossing != EdgeCrossing::declined;
    if (goes_on && creature.is_riding() && !mount_obeys(step)) {
        disturb_player(creature, false);
        goes_on = false;
    }

    const Footing footing = goes_on ? test_footing(step, pickup) : Footing::refused;
    if (footing == Footing::trapped) {
        // Disarming takes a step of its own.
        disarm_trap_at(creature, step.to, direction);
        return;
    }
    if (footing == Footing::passable && dares_to_step(step)) take_step(step, pickup, break_trap);
    // Also reached after a refusal, so an engraving on an obstacle is read by bumping into it.
    read_engraving(creature, step.to);
}
