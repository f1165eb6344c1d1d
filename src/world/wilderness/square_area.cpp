/*
 * Lays one square of the wilderness on the floor and leaves its town and levels in the globals
 * that describe the current place. Open land goes down in layers, first the ground, then roads,
 * then the dungeon entrance, so each layer overwrites what lies under it. A town takes its ground
 * and its map instead. The ground and the entrance draw from the square's own seed, so they come
 * out alike each time the square is built.
 */
#include "world/wilderness/square_area.h"

#include <limits>

#include "core/random.h"
#include "data/map_file.h"
#include "data/town_records.h"
#include "model/creature.h"
#include "model/fixed_features.h"
#include "model/location.h"
#include "model/town.h"
#include "world/generate/dungeon_level.h"
#include "world/generate/grid_building.h"
#include "world/wilderness/terrain_area.h"
#include "world/wilderness/wilderness_map.h"

namespace {

wilderness_square square_or_edge(Pos square) {
    return is_in_wilderness(square) ? wilderness_at(square) : wilderness_square{};
}

void note_town_visited(int town) {
    // The limit is the 32 digits of the word: town 32 is still recorded, town 33 is not.
    const bool has_a_bit = town <= std::numeric_limits<std::uint32_t>::digits;
    if (town_list.contains(town) && has_a_bit) player_creature.remember_visited_town(town);
}

void build_town(const wilderness_square& square, AreaPart part) {
    build_terrain_area(part == AreaPart::corners, WildernessTerrain::town, square.seed);
    lay_town_map(part);
}

/// From the middle of the square towards each neighbour that has a road too.
void lay_roads(Pos square) {
    const Pos middle = {max_floor_height / 2, max_floor_width / 2};
    cell_at(middle).f_idx = terrain_floor;
    for (const Pos step : side_steps) {
        if (square_or_edge(square + step).road == 0) continue;
        for (Pos pos = middle; is_inner_grid(pos); pos += step) cell_at(pos).f_idx = terrain_floor;
    }
}

void place_entrance(const wilderness_square& square) {
    const SimpleRandomMode seeded(square.seed);
    grid_cell& cell = cell_at(random_grid_in({{6, 6}, {floor_height - 6, floor_width - 6}}));
    cell.f_idx = terrain_entrance;
    cell.special = square.entrance;
}

} // namespace

void lay_town_map(AreaPart part) {
    const bool whole = part == AreaPart::whole;
    clear_building_records();
    process_map_file("t_info.txt", whole ? MapFileMode::player_position : MapFileMode::terrain_only,
                     {0, 0, max_floor_height, max_floor_width});
    // Whatever the size of the town's map, its square is as large as any other.
    set_floor_size(max_floor_height, max_floor_width);
    if (whole) note_town_visited(current_town);
}

void generate_area_at(Pos square, AreaPart part) {
    const wilderness_square land = square_or_edge(square);
    // Set before build_town, since lay_town_map marks the town in current_town as visited. Each
    // call overwrites these globals, so the square that is to stay must be built last.
    current_town = land.town;
    current_level = 0;
    base_generation_level = monster_generation_level = object_generation_level = land.level;
    if (land.town != 0) return build_town(land, part);

    build_terrain_area(part == AreaPart::corners, land.terrain, land.seed);
    if (part != AreaPart::corners && land.road != 0) lay_roads(square);
    if (shows_entrance(land)) place_entrance(land);
}
