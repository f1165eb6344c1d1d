/*
 * Creates a staircase under a creature and ties it to a saved floor. create_stairs_here first
 * settles whether stairs may exist here and in which direction, then build_staircase finds or
 * makes the floor at the other end. The link is held twice, in the saved floor's record and in the
 * special field of the grid, and both must name the same floor.
 */
#include "world/floor/create_stairs.h"

#include "core/message.h"
#include "core/random.h"
#include "model/creature.h"
#include "model/options.h"
#include "model/quest_id.h"
#include "object/object_list.h"
#include "town/quest.h"
#include "world/current_dungeon.h"
#include "world/feature_change.h"
#include "world/floor/saved_floors.h"
#include "world/floor/stair_links.h"
#include "world/grid_terrain.h"

namespace {

bool is_ordinary_dungeon_floor() {
    // Random quests do not count as quest levels here, so they do not rule out stairs by
    // themselves.
    const bool quest_level = current_quest != quest_id::none && !is_random_quest_number(current_quest);
    return current_level != 0 && !quest_level && !in_arena && !in_monster_battle;
}

void remove_stairs_to(creature_record& creature, int floor_id) {
    for (const Pos pos : floor_area()) {
        grid_cell& cell = cell_at(pos);
        // special is compared on grids that can_link_to_floor accepts, and other grids keep their
        // value even if the number matches.
        if (cell.special != floor_id || !can_link_to_floor(pos)) continue;
        cell.special = 0;
        set_grid_feature(creature, random_floor_feature(), pos);
    }
}

bool needs_shaft(StairWay way, int floor_id) {
    const saved_floor_record* target = find_saved_floor(floor_id);
    // A floor not yet visited has no depth recorded, so an ordinary staircase is made.
    if (target == nullptr || target->last_visit_turn == 0) return false;
    // A shaft spans two levels: from level 5, going up needs one if the target lies at depth 3 or
    // less, going down if it lies at 7 or more.
    return way == StairWay::up ? target->depth <= current_level - 2 : target->depth >= current_level + 2;
}

/// The new staircase takes over from the one that led to the linked floor.
void build_staircase(creature_record& creature, StairWay way) {
    if (find_saved_floor(creature.standing_floor_id) == nullptr) creature.standing_floor_id = new_saved_floor();

    // A reference into the saved floor's record, so assigning a new floor below also stores the
    // link there.
    std::int16_t& target = linked_floor_id(*find_saved_floor(creature.standing_floor_id), way);
    if (target == 0) {
        target = new_saved_floor();
    } else {
        remove_stairs_to(creature, target);
    }
    set_grid_feature(creature, staircase_feature(way, needs_shaft(way, target)), creature.pos());
    // set_grid_feature does not touch special, so the link has to be written here.
    cell_at(creature.pos()).special = target;
}

} // namespace

void create_stairs_here(creature_record& creature) {
    const bool up_allowed = !ironman_downward;
    // No way down from a level with a quest, nor from the deepest level of the dungeon.
    const bool down_allowed = quest_index_for_level(current_level) == 0 && current_level < current_dungeon().max_depth;
    if (!is_ordinary_dungeon_floor() || (!up_allowed && !down_allowed)) {
        show_message("効果がありません！");
        return;
    }
    if (!grid_can_be_overwritten(creature.pos())) {
        show_message("床上のアイテムが呪文を跳ね返した。");
        return;
    }

    clear_grid_objects(creature.pos());
    // With both directions open it is an even chance; with one closed, the other is taken without
    // a roll.
    const bool down = down_allowed && (!up_allowed || percent_chance(50));
    build_staircase(creature, down ? StairWay::down : StairWay::up);
}
