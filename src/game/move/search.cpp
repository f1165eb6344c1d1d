/*
 * Looks for hidden traps, secret doors and trapped chests around a creature. The command sets the
 * turn's cost and hands over to the adjacent sweep, which rolls against a perception skill already
 * cut by hampered_skill. A grid that passes its roll goes to search_grid, where finds are
 * revealed, announced and disturb the player.
 */
#include "game/move/search.h"

#include "core/message.h"
#include "core/random.h"
#include "game/command/chests.h"
#include "game/command/grid_command.h"
#include "model/creature.h"
#include "model/player_turn.h"
#include "object/knowledge.h"
#include "object/object_list.h"
#include "object/trap_placement.h"
#include "world/disturb.h"
#include "world/grid_terrain.h"
#include "world/sight/seeing.h"

namespace {

void announce_find(creature_record& finder, std::string_view message) {
    show_message(message);
    disturb_player(finder, false);
}

void search_grid(creature_record& creature, Pos pos) {
    const grid_cell& cell = cell_at(pos);
    if (cell.mimic != 0 && feature_is_trap(cell.f_idx)) {
        reveal_hidden_grid(pos);
        announce_find(creature, "トラップを発見した。");
    }
    // The cell is held by reference, so this test sees the grid as the trap branch left it.
    if (grid_is_secret_door(cell)) {
        reveal_hidden_grid(pos);
        announce_find(creature, "隠しドアを発見した。");
    }
    for (object_record& object : objects_at(pos)) {
        if (object.tval != Tval::chest || chest_traps(object.pval).none() || is_object_known(object)) continue;
        mark_identified(object);
        announce_find(creature, "箱に仕掛けられたトラップを発見した！");
    }
}

} // namespace

int hampered_skill(const creature_record& creature, int skill) {
    // The two cuts multiply in whole numbers: a skill of 75 falls to 7 when blind, and to 0 when
    // confused as well.
    if (creature.timed_blind != 0 || creature_grid_unseen(creature)) skill /= 10;
    if (creature.timed_confused != 0 || creature.timed_hallucinating != 0) skill /= 10;
    return skill;
}

void search_adjacent_grids(creature_record& creature) {
    const int chance = hampered_skill(creature, creature.skill_perception);
    for (const Pos pos : Area::around(creature.pos(), 1)) {
        if (percent_chance(chance) && is_on_floor(pos)) search_grid(creature, pos);
    }
}

void search_command() {
    repeat_by_typed_count();
    command_energy = normal_action_energy;
    search_adjacent_grids(player_creature);
}
