/*
 * Stocks a finished cave level with monsters, rubble, objects and gold. Counts come from the
 * dungeon and the depth and shrink with the floor's area. Things are scattered by drawing random
 * grids and rejecting those that do not suit, so the building marks must still be in place.
 */
#include "world/generate/level_contents.h"

#include <algorithm>

#include "model/creature.h"
#include "model/fixed_features.h"
#include "monster/placement/placement.h"
#include "object/drop.h"
#include "object/trap_placement.h"
#include "world/current_dungeon.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"

namespace {

/// The dungeon's number of monsters, scaled to the floor's size.
int base_monster_count() {
    const int full = current_dungeon().w_value_1;
    if (floor_height >= max_floor_height && floor_width >= max_floor_width) return full;

    // Multiplies before dividing to lose less. Half the height and half the width turn 16 into 16
    // / 4 + 1 = 5.
    const int scaled = floor_height * full / max_floor_height * floor_width / max_floor_width + 1;
    // The added 1 would otherwise put a monster in the count of a dungeon that asks for 0.
    if (scaled > full) return full;
    if (cheat_hear) show_message_formatted("モンスター数基本値を %d から %d に減らします", full, scaled);
    return scaled;
}

void scatter_treasure() {
    // Stepping in and out of a deep entrance is no way to deep treasure.
    if (player_creature.entered_dungeon_from_surface && current_level > 1) object_generation_level = 1;
    scatter_level_things(ScatterPlace::rooms, ScatterKind::object, random_normal(9, 3));
    scatter_level_things(ScatterPlace::anywhere, ScatterKind::object, random_normal(3, 3));
    scatter_level_things(ScatterPlace::anywhere, ScatterKind::gold, random_normal(3, 3));
    // Undoes the lowering above, which must not outlast the treasure.
    object_generation_level = base_generation_level;
}

bool suits_scattering(Pos pos, ScatterPlace where) {
    if (!is_bare_built_floor(pos) || pos == player_creature.pos()) return false;
    // For corridors the right side is false, so the grid must lie outside the rooms.
    return where == ScatterPlace::anywhere || has_mark(pos, CellInfo::room_grid) == (where == ScatterPlace::rooms);
}

void put_thing(ScatterKind kind, Pos pos) {
    switch (kind) {
    case ScatterKind::gold: return place_gold_at(pos);
    case ScatterKind::object: return place_random_object(pos);
    case ScatterKind::rubble: cell_at(pos).f_idx = terrain_rubble; break;
    case ScatterKind::trap: place_trap_at(pos); break;
    }
    // Rubble and traps change the terrain without leaving an object, so clearing the mark keeps
    // later draws off the grid.
    cell_at(pos).info.clear(CellInfo::mark_floor);
}

} // namespace

void stock_cave_level() {
    // Level 3 gives 2, level 15 gives 5, and from level 30 on it stays at 10.
    const int depth_bonus = std::clamp(current_level / 3, 2, 10);
    const int monsters = base_monster_count() + depth_bonus + roll_die(8);
    // Monsters come before the treasure, as scattering passes over occupied grids.
    for (int i = 0; i < monsters; ++i) place_new_monster_far(0, Placement::may_sleep);

    if (!dungeon_has(DungeonFlag::no_cave)) {
        scatter_level_things(ScatterPlace::corridors, ScatterKind::rubble, roll_die(depth_bonus));
    }
    scatter_treasure();
}

void scatter_level_things(ScatterPlace where, ScatterKind kind, int amount) {
    int left = floor_height * floor_width * amount / (max_floor_height * max_floor_width) + 1;
    // The 5000 draws are shared by the whole amount, so a crowded floor ends the loop with things
    // left over.
    for (int draws = 0; left > 0 && draws < 5000; ++draws) {
        const Pos pos = random_grid_in(floor_area());
        if (!suits_scattering(pos, where)) continue;
        put_thing(kind, pos);
        --left;
    }
    if (left > 0) show_building_note("警告！アイテムを配置できません！");
}
