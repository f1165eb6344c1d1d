/*
 * Turns built floor into staircases, favouring grids shut in by rock. The depth limits, the quests
 * and the ironman option decide whether a way exists at all; then the candidates are gathered anew
 * for each staircase. The search relies on mark_floor and mark_extra, so it must run before the
 * building marks are cleared.
 */
#include "world/generate/level_stairs.h"

#include <algorithm>
#include <vector>

#include "model/fixed_features.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/species.h"
#include "town/quest.h"
#include "world/current_dungeon.h"
#include "world/generate/grid_building.h"
#include "world/grid_terrain.h"

namespace {

bool level_has_way_up() {
    return current_level > 0 && !ironman_downward;
}

bool is_deepest_level() {
    return current_level >= current_dungeon().max_depth;
}

/// The quest that keeps the player from going deeper; 0 for none. Level 1 is never barred.
int barring_quest() {
    return current_level > 1 ? quest_index_for_level(current_level) : 0;
}

/// A quest whose unique target is dead already bars nothing.
bool level_has_way_down() {
    if (is_deepest_level()) return false;
    const int quest = barring_quest();
    if (quest == 0) return true;
    const Species& target = species_info[quest_list[quest].species];
    return target.is_unique() && target.max_alive == 0;
}

/// A shaft skips a level, so there must be one to skip, and no quest on it.
int roll_shaft_count(StairWay way, int count) {
    const Dungeon& dungeon = current_dungeon();
    // A count of 2 rolls 1 to 3 and gives 0, 1 or 1 shafts up.
    if (way == StairWay::up) return dungeon.min_depth < current_level ? roll_die(count + 1) / 2 : 0;
    if (current_level >= dungeon.max_depth - 1 || quest_index_for_level(current_level + 1) != 0) return 0;
    // At least one shaft down: a count of 3 gives 1, 1 or 2.
    return (random_below(count) + 2) / 2;
}

int count_rock_beside(Pos pos) {
    return std::ranges::count_if(side_steps, [pos](Pos step) {
        // The inner grid test comes first, so the floor's edge neither counts as rock nor is read
        // past. Walls of rooms carry other marks and do not count.
        return is_inner_grid(pos + step) && has_mark(pos + step, CellInfo::mark_extra);
    });
}

std::vector<Pos> grids_for_stairs(int walls) {
    std::vector<Pos> grids;
    for (const Pos pos : inner_floor_area()) {
        if (is_bare_built_floor(pos) && !grid_has(pos, Terrain::pattern) && count_rock_beside(pos) >= walls) {
            grids.push_back(pos);
        }
    }
    return grids;
}

} // namespace

bool place_level_stairs(StairWay way, int count) {
    // A level without such a way counts as success, not as a failed placement.
    if (!(way == StairWay::up ? level_has_way_up() : level_has_way_down())) return true;

    const int shafts = roll_shaft_count(way, count);
    // Three rock sides mean a dead end. The demand drops by one when no grid meets it and stays
    // lowered for the remaining staircases; at 0 any bare floor will do.
    int walls = 3;
    for (int placed = 0; placed < count;) {
        const std::vector<Pos> grids = grids_for_stairs(walls);
        if (grids.empty()) {
            // Staircases placed before the failure remain.
            if (--walls < 0) return false;
            continue;
        }
        grid_cell& cell = cell_at(random_choice(grids));
        cell.mimic = 0;
        // Shafts are placed first and so get the most sheltered grids.
        cell.f_idx = staircase_feature(way, placed < shafts);
        // Takes the grid out of the next search.
        cell.info.clear(CellInfo::mark_floor);
        ++placed;
    }
    return true;
}

void put_random_stairs(Pos pos) {
    grid_cell& cell = cell_at(pos);
    if (!cell.info.has(CellInfo::mark_floor) || cell.first_object != 0) return;

    const bool up = level_has_way_up();
    // Stricter than level_has_way_down: a barring quest closes the way even if its target is dead.
    const bool down = !is_deepest_level() && barring_quest() == 0;
    // With both ways open the odds are even; with neither, the grid stays floor.
    if (down && (!up || percent_chance(50))) {
        cell.f_idx = terrain_down_stair;
    } else if (up) {
        cell.f_idx = terrain_up_stair;
    }
}
