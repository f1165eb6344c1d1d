/*
 * Turns a kind of land and a seed into the features of a square. Four corner heights are drawn
 * first, and repeated halving of the rectangle derives a height for the grids between them. During
 * that time the heights sit in the grids' own feature fields. A last pass looks each height up in
 * the row of its kind, so init_terrain_height_table must have filled the rows before any land is
 * built.
 */
#include "world/wilderness/terrain_area.h"

#include <algorithm>
#include <initializer_list>

#include "core/process.h"
#include "core/random.h"
#include "model/fixed_features.h"
#include "model/grid.h"

namespace {

// Heights run from 0 to 17 and index a table row directly.
constexpr int height_count = 18;
constexpr int roughness = 1;

constexpr Area land = {{1, 1}, {max_floor_height - 2, max_floor_width - 2}};
/// In the order in which their heights are drawn.
constexpr std::array<Pos, 4> land_corners = {
    {land.first, {land.last.y, land.first.x}, {land.first.y, land.last.x}, land.last}};

/// For each kind of land, the feature at each height.
EnumArray<WildernessTerrain, std::array<FeatureId, height_count>, wilderness_terrain_count> terrain_height_table{};

// A band that names no number of heights covers one.
struct HeightBand {
    FeatureId feature;
    int heights = 1;
};

/// The bands go from the lowest land to the highest.
void fill_terrain_height_row(WildernessTerrain kind, FeatureId main_feature, std::initializer_list<HeightBand> bands) {
    terrain_main_feature[kind] = main_feature;
    auto& row = terrain_height_table[kind];
    auto slot = row.begin();
    for (const HeightBand& band : bands) {
        // The minimum cuts a band at the end of the row, so bands that add up to more than 18
        // write nothing past it.
        slot = std::fill_n(slot, std::min<std::ptrdiff_t>(band.heights, row.end() - slot), band.feature);
    }
    // Bands that add up to less than 18 leave the remaining heights as they were, and the log says
    // so.
    if (slot != row.end()) log_line("Too few parameters");
}

/// Until the land is finished, a grid holds its height in place of a feature.
std::int16_t& height_at(Pos pos) {
    return cell_at(pos).f_idx;
}

// The clamp keeps the result a valid index into a table row, however the draw falls around a mean
// at either end.
void set_rough_height(Pos pos, int mean) {
    height_at(pos) = std::clamp(random_spread(mean, roughness), 0, height_count - 1);
}

// Adding 2 rounds the mean to the nearest height: a sum of 41 gives 10, a sum of 42 gives 11.
void set_square_centre_height(Pos centre, int sum_of_four) {
    set_rough_height(centre, (sum_of_four + 2) / 4);
}

// Adding 2 before dividing by 3 rounds up: a sum of 30 gives 10, a sum of 31 gives 11. The centre
// must already have its height.
void set_square_edge_height(Pos edge, Pos end, Pos other_end, Pos centre) {
    set_rough_height(edge, (height_at(end) + height_at(other_end) + height_at(centre) + 2) / 3);
}

/// Derives the heights within a square from those of its corners.
void fractal_height_square(Pos top_left, Pos bottom_right) {
    // Only the width ends the recursion. Columns 1 and 5 split at 3, then at 2 and 4, after which
    // the columns are adjacent.
    if (top_left.x + 1 == bottom_right.x) return;

    const Pos top_right = {top_left.y, bottom_right.x};
    const Pos bottom_left = {bottom_right.y, top_left.x};
    const Pos centre = {(top_left.y + bottom_right.y) / 2, (top_left.x + bottom_right.x) / 2};
    const Pos top = {top_left.y, centre.x};
    const Pos right = {centre.y, bottom_right.x};
    const Pos bottom = {bottom_right.y, centre.x};
    const Pos left = {centre.y, top_left.x};

    set_square_centre_height(centre, height_at(top_left) + height_at(top_right) + height_at(bottom_left) +
                                         height_at(bottom_right));
    set_square_edge_height(top, top_left, top_right, centre);
    set_square_edge_height(right, top_right, bottom_right, centre);
    set_square_edge_height(bottom, bottom_left, bottom_right, centre);
    set_square_edge_height(left, top_left, bottom_left, centre);

    // Adjoining quarters share an edge, and the later one draws the grids between its ends again.
    // Changing the order of these calls changes the land that a seed gives.
    fractal_height_square(top_left, centre);
    fractal_height_square(top, right);
    fractal_height_square(left, bottom);
    fractal_height_square(centre, bottom_right);
}

} // namespace

void init_terrain_height_table() {
    using Kind = WildernessTerrain;
    const FeatureId floor = terrain_floor, dirt = terrain_dirt, grass = terrain_grass, flower = terrain_flower,
                    brake = terrain_brake, tree = terrain_tree, swamp = terrain_swamp, mountain = terrain_mountain,
                    sea = terrain_deep_water, shoal = terrain_shallow_water, magma = terrain_deep_lava,
                    lava = terrain_shallow_lava, chaos = terrain_chaos_tainted;
    const auto fill = fill_terrain_height_row;

    // Each row adds up to 18 heights. For shallow water, heights 0 to 2 are deep, 3 to 14 shallow,
    // and 15, 16 and 17 are floor, dirt and grass.
    fill(Kind::edge, terrain_permanent, {{terrain_permanent, 18}});
    fill(Kind::town, terrain_town, {{floor, 18}});
    fill(Kind::deep_water, sea, {{sea, 12}, {shoal, 6}});
    fill(Kind::shallow_water, shoal, {{sea, 3}, {shoal, 12}, {floor}, {dirt}, {grass}});
    fill(Kind::swamp, swamp, {{dirt, 2}, {grass, 3}, {tree}, {brake}, {shoal, 4}, {swamp, 7}});
    fill(Kind::dirt, dirt, {{floor, 3}, {dirt, 10}, {flower}, {brake}, {grass}, {tree, 2}});
    fill(Kind::grass, grass, {{floor, 2}, {dirt, 2}, {grass, 9}, {flower}, {brake, 2}, {tree, 2}});
    fill(Kind::forest, tree, {{floor, 2}, {dirt}, {tree, 11}, {brake, 2}, {grass, 2}});
    fill(Kind::desert, dirt, {{floor, 2}, {dirt, 13}, {grass, 3}});
    fill(Kind::shallow_lava, lava, {{lava, 14}, {magma, 3}, {mountain}});
    fill(Kind::deep_lava, magma, {{dirt, 3}, {lava, 3}, {magma, 10}, {mountain, 2}});
    fill(Kind::mountain, mountain, {{floor}, {brake}, {grass, 2}, {dirt, 2}, {tree, 2}, {mountain, 10}});
    fill(Kind::chaos, chaos, {{terrain_none}, {lava}, {magma, 2}, {terrain_granite, 2}, {chaos, 12}});
}

void build_terrain_area(bool corner_only, WildernessTerrain kind, std::uint32_t seed) {
    if (kind == WildernessTerrain::edge) {
        for (const Pos pos : whole_grid) cell_at(pos).f_idx = terrain_permanent;
        return;
    }

    // The corner heights are the first numbers drawn after seeding, whether or not the rest
    // follows. Drawing anything before them, or only in one of the two modes, would make corners
    // seen from a neighbour differ from the square itself.
    const SimpleRandomMode seeded(seed);
    const auto& features = terrain_height_table[kind];
    std::array<int, land_corners.size()> corner_heights;
    for (int& height : corner_heights) height = random_below(height_count);

    if (!corner_only) {
        for (const Pos pos : whole_grid) height_at(pos) = height_count / 2;
        for (std::size_t i = 0; i < land_corners.size(); ++i) height_at(land_corners[i]) = corner_heights[i];
        fractal_height_square(land.first, land.last);
        for (const Pos pos : land) cell_at(pos).f_idx = features[height_at(pos)];
    }
    // The fractal may have drawn over the corners, which must stay what the neighbouring squares show of them.
    for (std::size_t i = 0; i < land_corners.size(); ++i) cell_at(land_corners[i]).f_idx = features[corner_heights[i]];
}
