/*
 * Measures bent distances for rooms with uneven rims, and turns carved floor into a walled room by
 * a flood fill from a start grid.
 */
#include "world/generate/room/outline.h"

#include <cstdlib>
#include <vector>

#include "world/generate/grid_building.h"
#include "world/grid_terrain.h"

int warped_distance(Pos a, Pos b, WarpMetric metric) {
    const int dy = std::abs(b.y - a.y);
    const int dx = std::abs(b.x - a.x);
    // With dx 10, dy 3, h1 4 and h2 2 this gives 10 + 3 * 4 / 2 = 16. Two equal places leave here
    // with 0, so the last formula never divides by a zero dx or dy.
    if (dx >= 2 * dy) return dx + dy * metric.h1 / metric.h2;
    if (dy >= 2 * dx) return dy + dx * metric.h1 / metric.h2;
    // 128 / 181 is one over the square root of two.
    return (dx + dy) * 128 / 181 + (dx * dx / (dy * metric.h3) + dy * dy / (dx * metric.h3)) * metric.h4;
}

void trace_outer_wall(Pos start, bool lit, Area bounds) {
    std::vector<Pos> pending = {start};
    while (!pending.empty()) {
        const Pos pos = pending.back();
        pending.pop_back();
        // The room mark doubles as the visited mark, so a grid queued by several neighbours is
        // handled once.
        if (!is_inner_grid(pos) || has_mark(pos, CellInfo::room_grid)) continue;

        cell_at(pos).info |= CellInfo::room_grid;
        if (has_mark(pos, CellInfo::mark_floor)) {
            for (const Pos step : neighbour_steps) {
                if (bounds.contains(pos + step)) pending.push_back(pos + step);
            }
        } else if (has_mark(pos, CellInfo::mark_extra)) {
            place_outer_wall_grid(pos);
        } else if (!feature_at(pos).flags.has_all({Terrain::wall, Terrain::permanent})) {
            continue;
        }
        if (lit) cell_at(pos).info |= CellInfo::glowing;
    }
}
