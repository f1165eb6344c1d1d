/*
 * Lays rivers and streamers over a floor. A river is split at displaced midpoints until its pieces
 * are short, and each piece floods the grids around its points. A streamer walks in one direction
 * from near the middle and scatters its feature around each step, clearing monsters and objects
 * that cannot stay there. Both write straight into the grids and spare permanent ones, and
 * streamers rely on the marks left by earlier building.
 */
#include "world/generate/streams.h"

#include <cstdlib>

#include "model/fixed_features.h"
#include "monster/monster_list.h"
#include "monster/species_rules.h"
#include "object/artifact/fixed_artifact.h"
#include "object/describe/describe_object.h"
#include "object/object_list.h"
#include "world/current_dungeon.h"
#include "world/feature_change.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

// Pieces up to this long are drawn straight, which ends the halving of a river.
constexpr int longest_straight_reach = 4;

Pos random_river_source() {
    switch (random_below(4)) {
    case 0: return {1, random_between(2, floor_width - 1)};
    case 1: return {random_between(2, floor_height - 1), 1};
    case 2: return {random_between(2, floor_height - 1), floor_width - 1};
    default: return {floor_height - 1, random_between(2, floor_width - 1)};
    }
}

// An extent of 6 or -6 gives an even shift from -4 to 6. Zero is caught first, as there is no die
// to roll.
int meander(int extent) {
    const int size = std::abs(extent);
    return size != 0 ? roll_die(size) * 2 - size : 0;
}

/// The midpoint, pushed sideways unless that would take it off the floor.
Pos river_bend(Pos from, Pos to) {
    const Pos half = {(to.y - from.y) / 2, (to.x - from.x) / 2};
    Pos bend = from + half;
    // The row distance shifts the column and the other way round, so the push is across the
    // river's course. From (10, 10) to (10, 50) only the row moves, by -18 to 20, and a bend that
    // leaves the inner floor falls back to (10, 30).
    bend.x += meander(half.y);
    bend.y += meander(half.x);
    return is_inner_grid(bend) ? bend : from + half;
}

void flood_around(Pos centre, RiverFeatures river, int width) {
    const bool glows = f_info[river.deep].has(Terrain::lava) && !dungeon_has(DungeonFlag::darkness);
    for (const Pos pos : Area::around(centre, width + 1)) {
        if (!is_on_floor(pos)) continue;
        grid_cell& cell = cell_at(pos);
        // Grids already flooded are kept, so the shallow bank of one point can't cover the deep
        // middle of the last.
        if (is_one_of(cell.f_idx, river.deep, river.shallow)) continue;
        const int distance = grid_distance(pos, centre);
        // The reach is rolled for each grid, which makes the banks ragged. A grid at `width` + 1
        // can only become shallow.
        if (distance > random_spread(width, 1) || grid_has(pos, Terrain::permanent)) continue;

        cell.f_idx = distance > width ? river.shallow : river.deep;
        cell.mimic = 0;
        if (glows) cell.info |= CellInfo::glowing;
        // Nobody starts in a river or is teleported into one.
        cell.info |= CellInfo::vault_grid;
    }
}

// Draws until a grid is on the floor, so the area must overlap it. The caller passes an inner
// grid, which is itself among those that can be drawn.
Pos random_grid_of_floor_near(Pos centre, int spread) {
    while (true) {
        const Pos pos = random_grid_in(Area::around(centre, spread));
        if (is_on_floor(pos)) return pos;
    }
}

/// A vein of rock runs only through rock and walls; any other crosses open floor too.
bool streamer_may_replace(const Feature& streamer, Pos pos) {
    if (is_open_liquid(feature_at(pos)) || grid_has(pos, Terrain::permanent)) return false;
    if (!streamer.has(Terrain::wall) || streamer.has(Terrain::permanent)) return true;
    // Rock and walls are known by their building marks, so the marks must still be set when a vein
    // is laid. Closed doors are spared even where the grid has one.
    return has_mark(pos, CellInfo::mark_extra | CellInfo::mark_inner | CellInfo::mark_outer | CellInfo::mark_solid) &&
           !feature_is_closed_door(cell_at(pos).f_idx);
}

void bury_objects(Pos pos) {
    for (const object_record& object : objects_at(pos)) {
        // Must come before the grid is cleared, while its objects can still be read. It is done
        // for each object, whereas the messages need cheat_peek.
        release_fixed_artifact(object);
        if (!cheat_peek) continue;
        if (object.is_fixed_artifact()) {
            show_message_formatted("伝説のアイテム (%s) はストリーマーにより削除された。",
                                   describe_object(object, ObjectDesc::name_only | ObjectDesc::as_known));
        } else if (object.is_random_artifact()) {
            show_message("ランダム・アーティファクトの1つはストリーマーにより削除された。");
        }
    }
    clear_grid_objects(pos);
}

void roll_vein_treasure(Pos pos, int chance) {
    if (one_in(chance)) {
        // With a chance of 40, one grid in 40 shows treasure, and one in 10 of the rest hides it.
        // The hiding action works on the feature that the first action left.
        alter_grid_by_action(pos, Terrain::may_have_gold);
    } else if (one_in(chance / 4)) {
        alter_grid_by_action(pos, Terrain::may_have_gold);
        alter_grid_by_action(pos, Terrain::ensecret);
    }
}

void lay_streamer_grid(Pos pos, FeatureId feature, int chance) {
    const Feature& streamer = f_info[feature];
    if (!streamer_may_replace(streamer, pos)) return;

    const creature_record* monster = monster_at(pos);
    // A monster stays only if the streamer can be occupied and its species can cross it.
    if (monster != nullptr && !(streamer.has(Terrain::place) && can_species_cross_feature(feature, monster->species))) {
        delete_monster_at(pos);
    }
    grid_cell& cell = cell_at(pos);
    if (cell.first_object != 0 && !streamer.has(Terrain::drop)) bury_objects(pos);

    cell.f_idx = feature;
    cell.mimic = 0;
    // Must follow the change of feature, because the actions are applied to what the grid now
    // holds.
    if (streamer.has(Terrain::may_have_gold)) roll_vein_treasure(pos, chance);
}

} // namespace

RiverFeatures river_features(RiverKind kind) {
    switch (kind) {
    case RiverKind::water: return {terrain_deep_water, terrain_shallow_water};
    case RiverKind::lava: return {terrain_deep_lava, terrain_shallow_lava};
    case RiverKind::poison: return {terrain_deep_poison_swamp, terrain_shallow_poison_swamp};
    case RiverKind::acid: return {terrain_deep_acid_swamp, terrain_shallow_acid_swamp};
    }
    return {};
}

void place_random_river(RiverFeatures river) {
    const Pos mouth = random_grid_in({{floor_height / 2 + 1, floor_width / 2 + 1}, inner_floor_area().last});
    // On a floor of 66 rows and 198 columns the mouth lies at row 34 or below and column 100 or
    // beyond.
    const Pos source = random_river_source();
    draw_fractal_river(source, mouth, river, roll_die(2));
    level_build.room_centres.add(mouth);
}

void draw_fractal_river(Pos from, Pos to, RiverFeatures river, int width) {
    const int length = grid_distance(from, to);
    if (length <= longest_straight_reach) {
        const Pos span = to - from;
        // The end point is left out: from (10, 10) to (10, 14) columns 10 to 13 are flooded, and
        // the next piece starts at 14. A length of 0 skips the loop, and with it the division.
        for (int i = 0; i < length; ++i)
            flood_around(from + Pos{i * span.y / length, i * span.x / length}, river, width);
        return;
    }

    const Pos bend = river_bend(from, to);
    draw_fractal_river(from, bend, river, width);
    draw_fractal_river(bend, to, river, width);
    // A branch runs on past the bend, aiming eight times as far: from (10, 10) with a bend at (12,
    // 14) it makes for (26, 42). That may be off the floor, where flooding skips the grids. Each
    // branch is one narrower and width 0 has none, so branching ends.
    if (one_in(50) && width > 0) draw_fractal_river(bend, from + (bend - from) * 8, river, width - 1);
}

void place_streamer(FeatureId feature, int chance) {
    constexpr int grids_per_step = 5;
    constexpr int spread = 5;
    constexpr int max_steps = 5000;

    Pos pos = {random_spread(floor_height / 2, floor_height / 6), random_spread(floor_width / 2, floor_width / 6)};
    const Pos step = random_choice(neighbour_steps);
    // The step stays the same throughout, so the walk is straight; the raggedness comes from the
    // random grids around it. Leaving the inner floor is the usual end, and the step limit is a
    // backstop.
    for (int steps = 1; is_inner_grid(pos); ++steps, pos += step) {
        // The same grid may be drawn more than once. A vein is then laid over itself and its
        // treasure rolled again.
        for (int i = 0; i < grids_per_step; ++i)
            lay_streamer_grid(random_grid_of_floor_near(pos, spread), feature, chance);
        if (steps == max_steps) return show_building_note("警告！ストリーマーを配置できません！");
    }
}
