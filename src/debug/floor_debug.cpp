/*
 * Debug commands that move the player, change terrain, and remove or summon monsters on the
 * current floor. The public functions gather answers or use the command count, then pass checked
 * values to the helpers. A jump between levels does not build the new floor here: leave_for_level
 * sets the shared level, dungeon and mode variables and raises leaving_floor. Terrain changes go
 * through the grid, its marks, the player's memory and the screen, in that order.
 */
#include "debug/floor_debug.h"

#include <algorithm>

#include "core/format.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/text.h"
#include "effect/teleport/teleport.h"
#include "game/quest_abandon.h"
#include "game/target/targeting.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/dungeon_id.h"
#include "model/floor_change_mode.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/summon_type.h"
#include "model/terrain.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "monster/placement/summoning.h"
#include "save/play_record.h"
#include "save/save_command.h"
#include "world/feature_change.h"
#include "world/geometry.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"

namespace {

constexpr int nearby_distance = 20;
constexpr int horde_distance = 3;
constexpr int horde_draws = 999;

/// The dungeon that a jump falls back on when the answer names none that has depths.
constexpr int fallback_jump_dungeon = dungeon_id::random_quests;

/// The last answers of the terrain command, offered again next time.
int debug_last_feature = 0;
int debug_last_mimic = 0;

/// The dungeon and level that the player asks for; none after ESC.
std::optional<int> ask_jump_target(int& dungeon) {
    // The dungeon is written as soon as it is chosen, even if the level question is then
    // cancelled. The caller therefore passes a local copy.
    const auto asked = ask_for_number("Jump which dungeon : ", dungeon_type, 2);
    if (!asked) return std::nullopt;
    // The range tests stand first because they guard the subscript in the last one.
    const bool usable = *asked >= 0 && *asked < d_info.count() && d_info[*asked].max_depth != 0;
    dungeon = usable ? *asked : fallback_jump_dungeon;
    const Dungeon& chosen = d_info[dungeon];
    return ask_for_number(format_text("Jump to level (0, %d-%d): ", chosen.min_depth, chosen.max_depth), current_level,
                          10);
}

void leave_for_level(creature_record& player, int level) {
    show_message_formatted("You jump to dungeon level %d.", level);
    // The save comes before the level and dungeon change, so it records the player still on the
    // old floor.
    if (autosave_l) save_game_with_message(player, SaveReason::automatic);
    floor_change_mode |= FloorChange::random_arrival;
    current_level = static_cast<std::int16_t>(level);
    // Level 0 belongs to the surface whichever dungeon was chosen, so the dungeon is reset with
    // it.
    if (level == 0) dungeon_type = dungeon_id::surface;
    in_arena = overview_map_mode = false;
    abandon_current_quest(player);
    if (record_stair) record_play_event(PlayEvent::wizard_teleport);
    floor_change_mode |= FloorChange::first_floor;
    // Cleared after abandon_current_quest, which needs the quest to be still current.
    current_quest = 0;
    // The jump uses no command energy, and the player's stored energy is emptied so that none is
    // carried to the new floor.
    command_energy = 0;
    player.energy_to_act = 0;
    player.leaving_floor = true;
}

void remove_monsters_within(int distance) {
    const creature_record& player = player_creature;
    // Monsters start at slot 1. A species of 0 marks an empty slot, and the mount is spared at any
    // distance.
    for (int index = 1; index < monster_list_end; ++index) {
        creature_record& monster = monster_list[index];
        if (monster.species == 0 || index == player.mount_index) continue;
        if (monster.player_distance > distance) continue;
        // The event is recorded before the deletion, while the monster's data still exists.
        record_named_pet_event(PetEvent::removed_by_debug, monster);
        delete_monster_record(monster);
    }
}

/// Marks a glyph, rune or mirror that now stands on the grid, as the game does when one is placed.
void mark_placed_feature(Pos pos) {
    grid_cell& cell = floor_grid[pos.y][pos.x];
    // Two steps lead to the feature tested: the grid's mimic, or its own feature when that is 0,
    // and then that feature's mimic. With a grid mimic of 7 whose entry has mimic 9, the flags of
    // feature 9 decide.
    const Feature& shown = f_info[f_info[cell.mimic != 0 ? cell.mimic : cell.f_idx].mimic];
    if (shown.has(Terrain::glyph) || shown.has(Terrain::minor_glyph)) {
        cell.info |= CellInfo::placed_feature;
    } else if (shown.has(Terrain::mirror)) {
        cell.info |= CellInfo::placed_feature | CellInfo::glowing;
    }
}

} // namespace

void debug_teleport_to_grid() {
    // A cancelled choice gives no grid, and the player stays in place.
    if (const auto grid = pick_grid_with_cursor(player_creature)) teleport_player_near_grid(*grid, Teleport::forced);
}

void debug_jump_level() {
    int dungeon = dungeon_type;
    int level = command_repeat_count;
    // A count of 1 or more is taken as the level within the current dungeon, and no question is
    // asked.
    if (level < 1) {
        const auto asked = ask_jump_target(dungeon);
        if (!asked) return;
        level = *asked;
        // Stored only once both questions are answered, so that ESC leaves the current dungeon
        // unchanged.
        dungeon_type = static_cast<std::uint8_t>(dungeon);
    }
    const Dungeon& chosen = d_info[dungeon_type];
    // Too shallow a level means the surface, and too deep a one is cut. For depths 10 to 40, an
    // answer of 5 becomes 0, 25 stays, and 60 becomes 40.
    if (level < chosen.min_depth) level = 0;
    level = std::min(level, static_cast<int>(chosen.max_depth));
    leave_for_level(player_creature, level);
}

void debug_remove_nearby_monsters() {
    remove_monsters_within(nearby_distance);
}

void debug_remove_all_monsters() {
    // No distance exceeds this limit, so the range test lets each monster through.
    remove_monsters_within(INT32_MAX);
}

void debug_set_terrain() {
    const auto grid = pick_grid_with_cursor(player_creature);
    if (!grid) return;
    const int last = f_info.count() - 1;
    const auto feature = ask_for_number("地形: ", debug_last_feature, 3);
    if (!feature) return;
    const auto mimic = ask_for_number("地形 (mimic): ", debug_last_mimic, 3);
    // Up to here nothing has been changed, so cancelling any of the three questions leaves the
    // grid and the remembered answers alone.
    if (!mimic) return;

    // Both answers become valid subscripts of f_info: with 200 features, 500 is stored as 199. A
    // mimic of 0 means that the grid shows its own feature.
    debug_last_feature = std::clamp(*feature, 0, last);
    debug_last_mimic = std::clamp(*mimic, 0, last);
    set_grid_feature(player_creature, debug_last_feature, *grid);
    // Written after set_grid_feature so that the chosen mimic is the one that stays, and before
    // mark_placed_feature, which reads it.
    floor_grid[grid->y][grid->x].mimic = static_cast<std::int16_t>(debug_last_mimic);
    mark_placed_feature(*grid);
    memorize_grid(player_creature, *grid);
    redraw_grid(player_creature, *grid);
    player_creature.update_word |= Update::flow;
}

void debug_place_kin_horde() {
    const Pos here = player_creature.pos();
    Pos pos = here;
    for (int draw = 0; draw < horde_draws; ++draw) {
        pos = random_grid_near(here, horde_distance);
        const grid_cell& cell = floor_grid[pos.y][pos.x];
        // A fitting grid allows placement, holds no monster and is not the player's own. If none
        // of the draws fits, the last grid drawn is passed on.
        if (f_info[cell.f_idx].has(Terrain::place) && cell.monster_index == 0 && pos != here) break;
    }
    place_kin_horde(pos);
}

// The count is of summons, not of monsters, since each one may bring a group. A count of 0 or less
// summons nothing.
void debug_summon_monsters(int count) {
    for (int summons = 0; summons < count; ++summons) {
        summon_by_type(nullptr, player_creature.pos(), current_level, summon_type::any,
                       Placement::group | Placement::allow_unique);
    }
}
