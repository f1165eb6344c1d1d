/*
 * Puts the player on the next floor, loading a stored one or generating a new one as
 * floor_change_mode and target_floor_id say. enter_saved_floor handles floors that have a record,
 * joins them to the floor just left and blocks or builds the way back. enter_floor wraps this with
 * the steps common to all arrivals: placing the followers, stamping uniques and artifacts, and
 * marking the floor ready. Until its end, standing_floor_id still names the old floor.
 */
#include "core/message.h"
#include "game/panel.h"
#include "model/creature.h"
#include "model/fixed_features.h"
#include "model/game_time.h"
#include "model/grid.h"
#include "model/options.h"
#include "model/wilderness.h"
#include "save/floor_file.h"
#include "town/quest.h"
#include "world/current_dungeon.h"
#include "world/floor/floor_change.h"
#include "world/floor/floor_residents.h"
#include "world/floor/followers.h"
#include "world/floor/saved_floors.h"
#include "world/floor/stair_links.h"
#include "world/generate/generate_floor.h"
#include "world/generate/shut_in_start.h"
#include "world/sight/mapping.h"

namespace {

/// A single grid in solid rock, in place of a floor whose file was lost.
void build_empty_fallback_floor() {
    wipe_floor(player_creature);
    select_dungeon_features(0);
    floor_height = floor_width = 20;
    for (const Pos pos : whole_grid) {
        cell_at(pos).f_idx = terrain_permanent;
        cell_at(pos).set_building_mark(CellInfo::mark_solid);
    }

    // In the middle of the 20 by 20 floor, at row 10 and column 10.
    player_creature.set_pos({floor_height / 2, floor_width / 2});
    grid_cell& cell = cell_at(player_creature.pos());
    cell.f_idx = random_floor_feature();
    cell.set_building_mark(CellInfo::mark_floor);
    finish_level_flags();
}

void block_way_back() {
    if (!can_link_to_floor(player_creature.pos())) return;

    grid_cell& cell = cell_at(player_creature.pos());
    // Stairs are turned into plain floor. After a change through a building the feature remains,
    // and its link alone is cut.
    if (floor_change_way()) cell.f_idx = random_floor_feature();
    cell.special = 0;
}

/// Mirrors the link that the old floor has to the new one.
void link_to_old_floor(saved_floor_record& entry, StairWay way) {
    saved_floor_record* old_floor = find_saved_floor(player_creature.standing_floor_id);
    std::int16_t& link_back = linked_floor_id(entry, opposite_of(way));
    if (old_floor == nullptr) {
        // The old floor was not kept, so a link back would name a floor that no longer exists.
        link_back = 0;
    } else if (linked_floor_id(*old_floor, way) == entry.floor_id) {
        // Linked back just when the old floor's own link leads here. Otherwise the existing link
        // stays as it was.
        link_back = old_floor->floor_id;
    }
}

bool are_stairs_allowed(StairWay way) {
    // The way asked about is the one back: after going down it is up, which ironman_downward
    // forbids; after going up it is down, which a quest on this level forbids.
    return way == StairWay::up ? !ironman_downward : quest_index_for_level(current_level) == 0;
}

/// The arrival grid leads back to the floor left, whatever ground it is.
void make_way_back() {
    grid_cell& cell = cell_at(player_creature.pos());
    const std::optional<StairWay> way = floor_change_way();
    if (way && are_stairs_allowed(opposite_of(*way))) {
        cell.f_idx = staircase_feature(opposite_of(*way), floor_change_mode.has(FloorChange::shaft));
    }
    cell.mimic = 0;
    // Written even if no staircase was allowed, so the grid still carries the number of the floor
    // left.
    cell.special = player_creature.standing_floor_id;
}

void build_floor_of(saved_floor_record& entry) {
    // A floor that was visited before gets here when its file did not load. One with no visit yet
    // is simply generated.
    if (entry.last_visit_turn == 0) {
        generate_floor();
    } else {
        show_message("階段は行き止まりだった。");
        build_empty_fallback_floor();
        // The fallback has no stairs onward, so the link in the direction of travel is dropped.
        if (const auto way = floor_change_way()) linked_floor_id(entry, *way) = 0;
    }

    // From now on the record counts as visited, and its depth can be used to choose between stairs
    // and a shaft.
    entry.last_visit_turn = turn_counter;
    entry.depth = current_level;
    if (!floor_change_mode.has(FloorChange::no_return)) make_way_back();
}

void enter_saved_floor() {
    if (find_saved_floor(target_floor_id) == nullptr) target_floor_id = new_saved_floor();
    saved_floor_record& entry = *find_saved_floor(target_floor_id);
    const std::optional<StairWay> way = floor_change_way();
    const bool no_return = floor_change_mode.has(FloorChange::no_return);

    // No file is looked for on a first visit, since nothing has been stored yet.
    const bool loaded = entry.last_visit_turn != 0 && load_saved_floor(entry, {});
    if (way) link_to_old_floor(entry, *way);
    if (loaded) {
        if (no_return) block_way_back();
        // Ageing reads last_visit_turn, which still holds the turn on which the floor was stored.
        age_stored_floor(entry);
    } else {
        build_floor_of(entry);
    }

    if (floor_change_mode.has(FloorChange::random_arrival)) {
        choose_arrival_grid();
    } else if (no_return && way) {
        show_message(player_creature.timed_blind != 0 ? "ゴトゴトと何か音がした。" : "突然階段が塞がれてしまった。");
    }
    // Each visit gets a higher stamp than the one before, so the stamps order the floors by how
    // recently they were entered.
    entry.visit_stamp = floor_visit_counter++;
}

} // namespace

void enter_floor() {
    creature_record& player = player_creature;
    // Holds back the refreshes in set_grid_feature until the floor is complete.
    floor_ready = false;
    player.in_trap_detected_area = false;
    panel_first_row = panel_first_col = panel_last_row = panel_last_col = 0;
    ambush_pending = false;

    if (floor_change_mode.has(FloorChange::keep | FloorChange::first_floor)) {
        enter_saved_floor();
    } else {
        generate_floor();
        // A floor outside the saved set has number 0, and the stamps below then record 0 as well.
        target_floor_id = 0;
    }

    // Placed before the stamping, so that a unique monster among the followers is recorded as
    // being on this floor.
    place_followers();
    stamp_floor_on_uniques(target_floor_id);
    stamp_floor_on_artifacts(target_floor_id);
    // Changed this late because the links back to the old floor are made from the previous value.
    player.standing_floor_id = target_floor_id;
    floor_ready = true;

    if (player.personality == Personality::munchikin) light_whole_level(player, player.class_index == Class::ninja);
    floor_entry_turn = player.floor_entry_turn = turn_counter;
    player.level_feeling = 0;
    // Cleared last, since the steps above read it, and the next departure must start without old
    // flags.
    floor_change_mode.clear();
}
