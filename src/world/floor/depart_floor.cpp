/*
 * Takes the player off the current floor and decides what becomes of that floor. depart_floor
 * gathers the followers, finds the exit and the destination, changes the depth, then stores or
 * discards the floor. The steps talk to each other through floor_change_mode and target_floor_id:
 * several of them add or clear flags that later ones test, so their order matters. What is left in
 * those two globals tells enter_floor what to build or load.
 */
#include <vector>

#include "core/random.h"
#include "creature/timed_effects.h"
#include "effect/mirrors.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "model/wilderness.h"
#include "monster/monster_list.h"
#include "save/floor_file.h"
#include "world/current_dungeon.h"
#include "world/floor/floor_change.h"
#include "world/floor/floor_residents.h"
#include "world/floor/followers.h"
#include "world/floor/saved_floors.h"
#include "world/floor/stair_links.h"
#include "world/grid_terrain.h"
#include "world/sight/seeing.h"

namespace {

constexpr std::size_t max_connecting_stairs = 20;

bool will_store_floor() {
    return floor_change_mode.has(FloorChange::keep) && !floor_change_mode.has(FloorChange::no_return);
}

/// Artifacts in the pack travel with the player and belong to no floor.
void unstamp_carried_artifacts() {
    for (int i = 0; i < slot::pack_size; ++i) {
        // Picking an artifact up leaves the stamp of the floor it lay on in a_info, so it is
        // cleared here before the floor is stored.
        const object_record& object = player_creature.inventory[i];
        if (object.is_fixed_artifact()) a_info[object.name1].floor_id = 0;
    }
}

/// A change that neither climbs nor descends goes through a building.
bool is_exit_for(std::optional<StairWay> way, Pos pos) {
    if (!way) return grid_has(pos, Terrain::bldg);
    return grid_has(pos, *way == StairWay::up ? Terrain::less : Terrain::more) && grid_has(pos, Terrain::stairs) &&
           can_link_to_floor(pos);
}

/// Lets a fall or a teleport count as having taken the stairs, so that the floors stay linked.
void move_to_connecting_stairs(saved_floor_record& entry) {
    const std::optional<StairWay> way = floor_change_way();
    std::vector<Pos> candidates;
    std::optional<Pos> match;
    for (const Pos pos : floor_area()) {
        if (!is_exit_for(way, pos) || candidates.size() == max_connecting_stairs) continue;
        candidates.push_back(pos);
        // Among several stairs, the one already linked to the neighbouring floor is preferred,
        // which keeps an existing connection in use; without one, any candidate will do.
        if (way && cell_at(pos).special == linked_floor_id(entry, *way)) match = pos;
    }

    if (!candidates.empty()) {
        player_creature.set_pos(match ? *match : random_choice(candidates));
        return;
    }
    // Without suitable stairs the player lands on a random grid. no_return makes will_store_floor
    // fail, so this floor is discarded instead of stored.
    floor_change_mode |= FloorChange::random_arrival | FloorChange::no_return;
    if (can_link_to_floor(player_creature.pos())) cell_at(player_creature.pos()).special = 0;
}

/// Takes the destination, and whether it is two levels away, from the stairs underfoot.
void follow_stairs_underfoot() {
    const Pos pos = player_creature.pos();
    const int linked_floor = cell_at(pos).special;
    // When the stairs have no link, or one to a floor that is gone, target_floor_id stays 0 and
    // link_to_next_floor makes a new floor.
    if (can_link_to_floor(pos) && find_saved_floor(linked_floor) != nullptr) target_floor_id = linked_floor;
    if (grid_has(pos, Terrain::stairs) && grid_has(pos, Terrain::shaft)) floor_change_mode |= FloorChange::shaft;
}

void change_depth(StairWay way) {
    const int levels = floor_change_mode.has(FloorChange::shaft) ? 2 : 1;
    const int min_depth = current_dungeon().min_depth;
    if (way == StairWay::down) {
        // From the surface the way down leads to the dungeon's first level, shaft or not.
        current_level = current_level == 0 ? min_depth : current_level + levels;
    } else {
        // Climbing above the first level ends on the surface. With min_depth 5, stairs from level
        // 5 give 4 and a shaft from level 6 gives 4 too, and both become 0.
        current_level = current_level - levels < min_depth ? 0 : current_level - levels;
    }
}

void leave_dungeon() {
    player_creature.place_at_entrance = true;
    player_creature.recall_target_dungeon = dungeon_type;
    wilderness_position = {current_dungeon().wild_y, current_dungeon().wild_x};
    // Without keep, discard_unreachable_floors drops every saved floor of the dungeon being left.
    floor_change_mode.clear(FloorChange::keep);
    dungeon_type = 0;
}

void discard_unreachable_floors(saved_floor_record* entry) {
    if (!floor_change_mode.has(FloorChange::keep)) {
        for (saved_floor_record& floor : saved_floors) discard_saved_floor(&floor);
        floor_visit_counter = 1;
    } else if (floor_change_mode.has(FloorChange::no_return)) {
        discard_saved_floor(entry);
    }
}

void link_to_next_floor(saved_floor_record& entry) {
    if (target_floor_id == 0) {
        target_floor_id = new_saved_floor();
        // The new number goes onto the stairs before the floor is saved, so that taking them again
        // later leads to the same floor.
        if (can_link_to_floor(player_creature.pos())) cell_at(player_creature.pos()).special = target_floor_id;
    }
    const std::optional<StairWay> way = floor_change_way();
    // The record is linked just for connected travel by stairs; a change through a building has no
    // direction to link.
    if (way && floor_change_mode.has(FloorChange::connect)) linked_floor_id(entry, *way) = target_floor_id;
}

bool can_step_aside_to(Pos pos) {
    return grid_is_vacant(pos) && !grid_is_glyph(cell_at(pos)) && !grid_is_minor_glyph(cell_at(pos)) &&
           !grid_has(pos, Terrain::pattern);
}

/// Keeps the grid free on which the player will come back.
void move_monster_off_arrival() {
    const Pos arrival = player_creature.pos();
    creature_record* monster = monster_at(arrival);
    if (monster == nullptr) return;

    int spread = 1;
    // The search widens as it fails: spread 1 for the first 21 draws, then 2 up to draw 81, then
    // 3. If 10000 draws find nothing, the monster stays.
    for (int draws = 1; draws <= 10000; ++draws) {
        const Pos pos = {random_spread(arrival.y, spread), random_spread(arrival.x, spread)};
        if (can_step_aside_to(pos)) {
            // The swap hands the monster's index to the new grid and gives the arrival grid that
            // of the vacant one. The record's own position must follow.
            std::swap(cell_at(pos).monster_index, cell_at(arrival).monster_index);
            monster->set_pos(pos);
            return;
        }
        if (draws > 20 * spread * spread) ++spread;
    }
}

void store_floor(saved_floor_record& entry) {
    // Everything up to the save alters what goes into the file or its record, so it has to be done
    // before save_floor_file.
    move_monster_off_arrival();
    stamp_floor_on_artifacts(entry.floor_id);
    entry.last_visit_turn = turn_counter;
    forget_view_and_light();
    if (save_floor_file({}, entry)) return;

    // A floor that could not be written cannot be revisited. The flag keeps enter_floor from
    // building a way back to it.
    floor_change_mode |= FloorChange::no_return;
    discard_saved_floor(&entry);
}

} // namespace

void depart_floor() {
    creature_record& player = player_creature;
    gather_followers();
    break_all_mirrors(false);
    if (player.defence_bits.has(DefenceBit::shadow)) set_timed_shadow(player, false);

    target_floor_id = 0;
    // A floor gets a record of its own no earlier than when it is about to be stored.
    if (player.standing_floor_id == 0 && will_store_floor()) player.standing_floor_id = new_saved_floor();
    remove_kill_quest_monsters();
    unstamp_carried_artifacts();

    saved_floor_record* entry = find_saved_floor(player.standing_floor_id);
    // These steps depend on each other: the player is first moved onto the stairs, the stairs then
    // supply the link and the shaft flag, the shaft flag sets how many levels are crossed, and the
    // new level tells whether the dungeon is left.
    if (entry != nullptr && floor_change_mode.has(FloorChange::connect)) move_to_connecting_stairs(*entry);
    if (floor_change_mode.has(FloorChange::keep)) follow_stairs_underfoot();
    if (const auto way = floor_change_way()) change_depth(*way);
    if (current_level == 0 && dungeon_type != 0) leave_dungeon();

    discard_unreachable_floors(entry);
    // Asked again because the steps since the first test may have set no_return or cleared keep.
    if (entry == nullptr || !will_store_floor()) return;
    link_to_next_floor(*entry);
    store_floor(*entry);
}
