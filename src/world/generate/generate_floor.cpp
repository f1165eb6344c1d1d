/*
 * Builds a floor for wherever the game is and repeats the work until the result can be kept. A try
 * wipes the old floor, hands over to the builder for the place, then checks the builder's answer
 * along with the fill of the object and monster lists. Building marks are cleared at the end of a
 * successful try, because stairs and scattering find their grids by them.
 */
#include "world/generate/generate_floor.h"

#include "core/message.h"
#include "game/move/movement.h"
#include "monster/monster_list.h"
#include "object/object_list.h"
#include "world/current_dungeon.h"
#include "world/generate/arena_levels.h"
#include "world/generate/dungeon_level.h"
#include "world/generate/grid_building.h"
#include "world/generate/mapped_levels.h"
#include "world/grid_terrain.h"
#include "world/wilderness/overview_map.h"
#include "world/wilderness/wilderness_level.h"

namespace {

/// Only a dungeon level can fail.
bool build_current_place() {
    // The order matters: a quest is tested before the depth, since generate_quest_level sets
    // current_level itself.
    if (in_arena) {
        build_arena_level();
    } else if (in_monster_battle) {
        build_battle_level();
    } else if (current_quest != 0) {
        generate_quest_level();
    } else if (current_level > 0) {
        return generate_dungeon_level();
    } else if (overview_map_mode) {
        build_overview_map();
    } else {
        generate_wilderness_level();
    }
    return true;
}

/// Null for a floor that can be kept.
const char* reason_to_rebuild(bool built) {
    // The build is this function's argument, so it has finished when the lists are measured. A
    // full list rejects even a build that returned true.
    if (object_list_top >= object_list_capacity) return "アイテムが多すぎる";
    if (monster_list_end >= max_m_idx) return "モンスターが多すぎる";
    return built ? nullptr : "ダンジョン生成に失敗";
}

bool terrain_suits_start(const Feature& feature, bool choosy) {
    // On the surface the terrain does not count here; creature_can_enter_feature still has its
    // say.
    if (current_level == 0) return true;
    const bool safe =
        choosy ? feature.has(Terrain::floor) : feature.has(Terrain::move) && !feature.has(Terrain::hit_trap);
    return safe && feature.has(Terrain::teleportable);
}

bool grid_suits_start(Pos pos, bool choosy) {
    const grid_cell& cell = cell_at(pos);
    return cell.monster_index == 0 && !cell.info.has(CellInfo::vault_grid) &&
           terrain_suits_start(feature_at(pos), choosy) && creature_can_enter_feature(cell.f_idx, {}, player_creature);
}

void light_surroundings(Pos centre) {
    for (const Pos pos : Area::around(centre, 1)) {
        // The glowing grid may lie on the floor's edge, where some of its neighbours are off the
        // floor.
        if (is_on_floor(pos)) cell_at(pos).info |= CellInfo::glowing;
    }
}

} // namespace

void generate_floor() {
    while (!try_generate_floor()) continue;
}

bool try_generate_floor() {
    select_dungeon_features(dungeon_type);
    wipe_floor(player_creature);
    if (const char* reason = reason_to_rebuild(build_current_place())) {
        show_message_formatted("生成やり直し(%s)", reason);
        clear_object_list();
        clear_monster_list();
        return false;
    }

    spread_feature_glow();
    // Reset after success alone, so that a retry still sees it: scatter_treasure lowers the object
    // level by it.
    player_creature.entered_dungeon_from_surface = false;
    finish_level_flags();
    return true;
}

void finish_level_flags() {
    for (const Pos pos : floor_area()) cell_at(pos).info.clear(building_marks);
    if (current_level == 0) return;
    for (const Pos pos : inner_floor_area()) cell_at(pos).info |= CellInfo::unsafe;
}

void spread_feature_glow() {
    if (dungeon_has(DungeonFlag::darkness)) return;

    for (const Pos pos : floor_area()) {
        if (apparent_feature_at(pos).has(Terrain::glow)) light_surroundings(pos);
    }
    player_creature.update_word |= Update::view | Update::light | Update::monster_light;
    redraw_word |= Redraw::map;
}

bool choose_player_start_grid() {
    constexpr int tries = 10000;
    // tries_left falls from 9999 to 0. The first 4999 draws, down to 5001, insist on floor
    // terrain; the other 5001 accept what can be moved on and has no hit_trap.
    for (int tries_left = tries - 1; tries_left >= 0; --tries_left) {
        const Pos pos = random_grid_in(inner_floor_area());
        if (!grid_suits_start(pos, tries_left > tries / 2)) continue;
        player_creature.set_pos(pos);
        return true;
    }
    return false;
}
