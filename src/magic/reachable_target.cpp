/*
 * Looks up the monster on the shared target grid, and gives it back only if that grid is in view
 * and reachable.
 */
#include "magic/reachable_target.h"

#include "model/creature.h"
#include "model/target.h"
#include "monster/monster_list.h"
#include "world/geometry.h"
#include "world/sight/view.h"

creature_record* reachable_target_monster(const creature_record& player) {
    creature_record* monster = monster_at(target_pos);
    if (monster == nullptr || !grid_in_view(target_pos) || !projection_reaches(player.pos(), target_pos))
        return nullptr;
    return monster;
}
