/*
 * Builds the surface floor around the player's square. The neighbours are built first, on the same
 * floor, only to copy the grids that will show along the border. The square itself then replaces
 * them, and its border becomes permanent wall that wears the copied features. Light, the player
 * and the monsters follow in that order, so monsters are placed when the player's position is
 * already known.
 */
#include "world/wilderness/wilderness_level.h"

#include <vector>

#include "model/building.h"
#include "model/fixed_features.h"
#include "model/game_time.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/town.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "monster/placement/species_filters.h"
#include "world/current_dungeon.h"
#include "world/generate/generate_floor.h"
#include "world/generate/grid_building.h"
#include "world/grid_terrain.h"
#include "world/wilderness/square_area.h"
#include "world/wilderness/wilderness_map.h"

namespace {

/// A grid of the border, and the neighbour's land that it is to look like.
struct BorderView {
    Pos pos;
    FeatureId feature;
};

/// The part of the border that faces a neighbouring square: one side without its ends, or one corner.
Area border_towards(Pos step) {
    // A step of 0 spans the side without its ends, -1 the first row or column, and 1 the last. The
    // step {-1, 0} thus gives row 0, columns 1 to floor_width - 2.
    const auto span = [](int direction, int size) {
        if (direction == 0) return std::pair(1, size - 2);
        return direction < 0 ? std::pair(0, 0) : std::pair(size - 1, size - 1);
    };
    const auto [top, bottom] = span(step.y, floor_height);
    const auto [left, right] = span(step.x, floor_width);
    return {{top, left}, {bottom, right}};
}

/// Builds each of the eight neighbours on the floor in turn, and keeps the grids that adjoin this square.
std::vector<BorderView> survey_neighbours() {
    std::vector<BorderView> views;
    for (const Pos step : neighbour_steps) {
        const bool diagonal = step.y != 0 && step.x != 0;
        generate_area_at(wilderness_position + step, diagonal ? AreaPart::corners : AreaPart::edges);
        // Moves a border grid to the matching grid just inside the opposite side of the neighbour.
        // Towards the east, column floor_width - 1 becomes column 1; towards the west, column 0
        // becomes floor_width - 2.
        const Pos across = {step.y * (floor_height - 2), step.x * (floor_width - 2)};
        for (const Pos pos : border_towards(step)) views.push_back({pos, cell_at(pos - across).f_idx});
    }
    return views;
}

void build_square_within_border() {
    const std::vector<BorderView> views = survey_neighbours();
    // Built after the survey, because each neighbour has overwritten both the floor and
    // current_town, which later steps here still read.
    generate_area_at(wilderness_position, AreaPart::whole);
    for (const auto [pos, feature] : views) {
        build_grid(pos, terrain_permanent, {});
        cell_at(pos).mimic = feature;
    }
}

// By day every grid glows. At night only dungeon entrances are lit here, while mirrors and quest
// entrances keep whatever light they have and other grids lose theirs.
void light_by_time_of_day(grid_cell& cell) {
    const Feature& feature = f_info[apparent_feature(cell)];
    if (is_daytime() || feature.has(Terrain::entrance)) {
        cell.info |= CellInfo::glowing;
        if (view_perma_grids) cell.info |= CellInfo::remembered;
    } else if (!grid_is_mirror(cell) && !feature.has(Terrain::quest_enter)) {
        cell.info.clear(CellInfo::glowing);
        if (!feature.has(Terrain::remember)) cell.info.clear(CellInfo::remembered);
    }
}

/// The first town has no arrival building; its first building serves instead.
bool is_arrival_building(const Feature& feature) {
    return feature.has(Terrain::bldg) &&
           (feature.subtype == building_id::arrival || (feature.subtype == 0 && current_town == first_town));
}

bool is_dungeon_entrance(const Feature& feature) {
    return feature.has(Terrain::entrance);
}

// The search does not stop at a match: with several landmarks the last in floor order becomes the
// player's place, and monsters are removed from all of them. With none, the surface position stays
// as it was.
void arrive_at_last(bool (*is_landmark)(const Feature&)) {
    for (const Pos pos : floor_area()) {
        if (!is_landmark(feature_at(pos))) continue;
        delete_monster_at(pos);
        player_creature.set_surface_pos(pos);
    }
}

void place_player() {
    creature_record& player = player_creature;
    // Reading this flag clears it, so it serves for one arrival, and it takes precedence over the
    // entrance.
    if (std::exchange(player.place_at_start_building, false)) {
        arrive_at_last(is_arrival_building);
    } else if (player.place_at_entrance) {
        arrive_at_last(is_dungeon_entrance);
    }

    // A surface position on the border or off the floor is not used. A start grid is then chosen,
    // and the middle of the floor is the last resort.
    if (is_inner_grid(player.surface_pos())) {
        player.set_pos(player.surface_pos());
    } else if (!choose_player_start_grid()) {
        player.set_pos({floor_height / 2, floor_width / 2});
    }
    delete_monster_at(player.pos());
}

void place_inhabitants() {
    if (std::exchange(wilderness_encounter, false)) {
        for (int i = 0; i < 180; ++i) place_new_monster_far(0, {});
        ambush_pending = true;
        return;
    }
    for (int i = 0; i < 90; ++i) {
        // In a town every monster may sleep; in open land about half are placed without that
        // leave.
        const bool may_sleep = !one_in(2) || current_town != 0;
        place_new_monster_far(3, may_sleep ? Placement::may_sleep : placement_mode{});
    }
}

/// The town's map has laid out their rewards, and must not do so again.
void finish_rewarded_quests() {
    for (quest_record& quest : quest_list) {
        if (quest.status == QuestStatus::rewarded) quest.status = QuestStatus::finished;
    }
}

} // namespace

void generate_wilderness_level() {
    // border_towards and the placing of entrances measure by these, so they are set before any
    // square is built.
    floor_height = max_floor_height;
    floor_width = max_floor_width;
    read_wilderness_file();
    prepare_species_allocation({}, choose_wilderness_species_filter());

    build_square_within_border();
    for (const Pos pos : floor_area()) light_by_time_of_day(cell_at(pos));
    place_player();
    place_inhabitants();

    select_dungeon_features(dungeon_id::surface);
    finish_rewarded_quests();
}
