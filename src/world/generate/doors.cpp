/*
 * Turns grids into doors of the dungeon's kind, and falls back to plain floor where doors are
 * forbidden or the kind lacks the variant drawn. The random and secret doors go through
 * put_closed_door for the terrain, and then disguise_door gives them the look of a wall. The
 * disguise must come second, since it compares the wall with the door already on the grid.
 */
#include "world/generate/doors.h"

#include <span>

#include "monster/monster_list.h"
#include "world/current_dungeon.h"
#include "world/feature_change.h"
#include "world/generate/grid_building.h"
#include "world/grid_terrain.h"

namespace {

/// Lays floor, and says so, where the dungeon has no doors.
bool floor_instead_of_door(Pos pos) {
    if (!dungeon_has(DungeonFlag::no_doors)) return false;
    place_floor_grid(pos);
    return true;
}

FeatureId any_of_first(std::span<const FeatureId> features, int count) {
    return count > 0 ? features[random_below(count)] : terrain_none;
}

FeatureId random_closed_door(const DoorFeatures& doors) {
    // Out of 400, 300 are plainly closed, 99 locked and 1 jammed. An empty list yields
    // terrain_none, which the caller turns into floor.
    const int roll = random_below(400);
    if (roll < 300) return doors.closed;
    if (roll < 399) return any_of_first(doors.locked, doors.locked_count);
    return any_of_first(doors.jammed, doors.jammed_count);
}

void put_passable_door(FeatureId door, Pos pos) {
    if (door == terrain_none) return place_floor_grid(pos);
    cell_at(pos).f_idx = door;
}

/// A door that blocks sight cannot pass for a wall that does not. Where that wall is no obstacle, it is dropped.
void disguise_door(Pos pos, FeatureId wall) {
    grid_cell& cell = cell_at(pos);
    const Feature& disguise = f_info[wall];
    if (!disguise.has(Terrain::los) || grid_has(pos, Terrain::los)) {
        cell.mimic = wall;
        return;
    }
    if (disguise.flags.has_any({Terrain::move, Terrain::can_fly}))
        cell.f_idx = one_in(2) ? wall : random_floor_feature();
    cell.mimic = 0;
}

} // namespace

bool roll_curtain(int among_halls, int among_caves) {
    // The flag is tested first, so a dungeon without curtains makes no roll.
    return dungeon_has(DungeonFlag::curtain) && one_in(dungeon_has(DungeonFlag::no_cave) ? among_halls : among_caves);
}

DoorKind random_door_kind() {
    if (roll_curtain(16, 256)) return DoorKind::curtain;
    return dungeon_has(DungeonFlag::glass_door) ? DoorKind::glass : DoorKind::plain;
}

void put_random_door(Pos pos, bool room) {
    // Open and broken doors set no mimic of their own, so an old one would go on hiding them.
    cell_at(pos).mimic = 0;
    if (floor_instead_of_door(pos)) return;

    const DoorKind kind = random_door_kind();
    // Out of 1000, 300 are open, 100 broken, 200 closed and disguised, and 400 closed in plain
    // view. A curtain is never disguised, so its share in the third band stays visible.
    const int roll = random_below(1000);
    if (roll < 300) {
        put_passable_door(door_features(kind).open, pos);
    } else if (roll < 400) {
        put_passable_door(door_features(kind).broken, pos);
    } else {
        put_closed_door(kind, pos);
        if (roll < 600 && kind != DoorKind::curtain) {
            disguise_door(pos, room ? outer_wall_feature : random_fill_wall_feature());
        }
    }
    delete_monster_at(pos);
}

void put_closed_door(DoorKind kind, Pos pos) {
    if (floor_instead_of_door(pos)) return;

    const FeatureId door = random_closed_door(door_features(kind));
    if (door == terrain_none) return place_floor_grid(pos);
    set_grid_feature(player_creature, door, pos);
    // Without its marks the door no longer counts as corridor when junctions look for doorways.
    cell_at(pos).set_building_mark({});
}

void place_secret_door(Pos pos, std::optional<DoorKind> kind) {
    if (floor_instead_of_door(pos)) return;

    if (!kind) kind = random_door_kind();
    put_closed_door(*kind, pos);
    if (kind != DoorKind::curtain) disguise_door(pos, inner_wall_feature);
    // put_closed_door returns before clearing marks when it lays floor, so the floor mark is
    // removed here for that case too.
    cell_at(pos).info.clear(CellInfo::mark_floor);
    delete_monster_at(pos);
}

void place_secret_glass_door(Pos pos) {
    place_secret_door(pos, DoorKind::glass);
    grid_cell& cell = cell_at(pos);
    // This replaces the inner wall look set just before. The test is needed because the grid may
    // have become floor, which must not look like glass.
    if (feature_is_closed_door(cell.f_idx)) cell.mimic = terrain_glass_wall;
}

void place_locked_door(Pos pos) {
    if (floor_instead_of_door(pos)) return;

    const DoorFeatures& doors = door_features(dungeon_has(DungeonFlag::glass_door) ? DoorKind::glass : DoorKind::plain);
    grid_cell& cell = cell_at(pos);
    cell.f_idx = any_of_first(doors.locked, doors.locked_count);
    cell.info.clear(CellInfo::mark_floor);
    delete_monster_at(pos);
}
