/*
 * Works out which grids a projection crosses and what stops it. projection_path steps along the
 * longer axis, adds sideways steps as the slope demands, and asks grid_ends_path after each grid.
 * The terrain tests are shared, so paths and disintegration lines agree on what blocks.
 */
#include "effect/projection/path.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/creature.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/terrain.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

bool terrain_ends_path(Pos pos, projection_flags flags) {
    // With PROJ_IGNORE_WALLS and neither of the other two flags, terrain stops nothing; the
    // target, creatures and the map's edge still can.
    if (flags.has(PROJ_IGNORE_WALLS) && !flags.has(PROJ_DISINTEGRATE | PROJ_LOS_PATH)) return false;
    return grid_blocks_projection(pos, flags);
}

bool grid_ends_path(Pos pos, Pos target, projection_flags flags) {
    if (pos == target && !flags.has(PROJ_PASS_TARGET)) return true;
    if (terrain_ends_path(pos, flags)) return true;
    const bool occupied = pos == player_creature.pos() || cell_at(pos).monster_index != 0;
    if (occupied && flags.has(PROJ_STOP_AT_CREATURE)) return true;
    return !is_inner_grid(pos);
}

} // namespace

int normal_projection_range() {
    return in_monster_battle ? 2 * max_projection_range : max_projection_range;
}

// The start is left out, while the grid that ends the path is included, even if it is a wall.
// Equal start and target give an empty path.
std::vector<Pos> projection_path(Pos start, Pos target, int range, projection_flags flags) {
    std::vector<Pos> path;
    if (start == target) return path;

    const std::int64_t rows = std::abs(target.y - start.y);
    const std::int64_t columns = std::abs(target.x - start.x);
    const Pos row_step{target.y < start.y ? -1 : 1, 0};
    const Pos column_step{0, target.x < start.x ? -1 : 1};
    const Pos major_step = rows > columns ? row_step : column_step;
    const Pos minor_step = rows > columns ? column_step : row_step;

    // The offset along the minor axis is kept in units of 1 / (2 * half) of a grid.
    const std::int64_t half = rows * columns;
    // For 2 rows and 5 columns, half is 10 and slope 8. The offset runs 8, 16, 4, 12, 0 before
    // correction, so the sideways steps fall on the second and fourth grids and the path meets the
    // target on the fifth.
    const std::int64_t slope = 2 * std::min(rows, columns) * std::min(rows, columns);
    std::int64_t offset = 0;
    int minor_steps = 0;

    path.reserve(max_projection_range);
    for (Pos pos = start + major_step;; pos += major_step) {
        offset += slope;
        // An offset of exactly half does not step sideways yet.
        if (offset > half) {
            pos += minor_step;
            offset -= 2 * half;
            ++minor_steps;
        }
        if (!is_on_floor(pos)) break;
        path.push_back(pos);
        // Every two sideways steps cost one extra grid of range: a pure diagonal with range 18
        // ends after 12 grids, as 12 + 6 = 18.
        if (std::ssize(path) + minor_steps / 2 >= range || grid_ends_path(pos, target, flags)) break;
    }
    return path;
}

bool grid_blocks_projection(Pos pos, projection_flags flags) {
    // PROJ_DISINTEGRATE is tested first and so overrides PROJ_LOS_PATH.
    if (flags.has(PROJ_DISINTEGRATE)) return grid_stops_disintegration(pos);
    return !grid_has(pos, flags.has(PROJ_LOS_PATH) ? Terrain::los : Terrain::project);
}

bool grid_stops_disintegration(Pos pos) {
    const Feature& feature = feature_at(pos);
    // Terrain closed to projections still lets disintegration through if it has hurt_disi and is
    // not permanent.
    return !feature.has(Terrain::project) && (!feature.has(Terrain::hurt_disi) || feature.has(Terrain::permanent));
}

bool disintegration_reaches(Pos from, Pos to) {
    return line_is_clear(from, to, [](Pos pos) { return !grid_stops_disintegration(pos); });
}
