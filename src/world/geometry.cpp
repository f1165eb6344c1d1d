#include "world/geometry.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/random.h"
#include "effect/projection/path.h"
#include "world/grid_terrain.h"

namespace {

/// A line between two grids, seen along its longer axis. The horizontal axis wins a tie.
struct Line {
    int length = 0; ///< Steps along the longer axis.
    int drift = 0;  ///< Steps along the shorter one.
    Pos forward;
    Pos sideways;

    Line(Pos from, Pos to) {
        const Pos delta = to - from;
        const Pos vertical = {delta.y < 0 ? -1 : 1, 0};
        const Pos horizontal = {0, delta.x < 0 ? -1 : 1};
        const bool steep = std::abs(delta.y) > std::abs(delta.x);
        length = std::abs(steep ? delta.y : delta.x);
        drift = std::abs(steep ? delta.x : delta.y);
        forward = steep ? vertical : horizontal;
        sideways = steep ? horizontal : vertical;
    }
};

bool straight_line_is_clear(Pos from, const Line& line, bool (*passes)(Pos)) {
    for (int step = 1; step < line.length; ++step) {
        if (!passes(from + line.forward * step)) return false;
    }
    return true;
}

/// Tests every grid that the line passes through; merely touching a corner does not count.
bool slanted_line_is_clear(Pos from, const Line& line, bool (*passes)(Pos)) {
    // Sideways offsets are scaled so that they stay whole numbers.
    const int half_grid = line.length * line.drift;
    const int slope = 2 * line.drift * line.drift;
    int offset = slope / 2;
    Pos pos = from + line.forward;
    if (offset == half_grid) {
        pos += line.sideways;
        offset -= 2 * half_grid;
    }

    for (int step = 1; step < line.length; ++step, pos += line.forward) {
        if (!passes(pos)) return false;
        offset += slope;
        if (offset < half_grid) continue;
        pos += line.sideways;
        if (offset > half_grid && !passes(pos)) return false;
        offset -= 2 * half_grid;
    }
    return true;
}

} // namespace

int grid_distance(Pos a, Pos b) {
    const int dy = std::abs(a.y - b.y);
    const int dx = std::abs(a.x - b.x);
    int distance = std::max(dy, dx) + std::min(dy, dx) / 2;
    if (dy == 0 || dx == 0) return distance;

    // Newton's method, which stops as soon as a step rounds to nothing.
    const int square = dy * dy + dx * dx;
    while (const int correction = (square - distance * distance) / (2 * distance)) distance += correction;
    return distance;
}

bool grid_line_of_sight(Pos from, Pos to) {
    return line_is_clear(from, to, [](Pos pos) { return grid_has(pos, Terrain::los); });
}

bool line_is_clear(Pos from, Pos to, bool (*passes)(Pos pos)) {
    const Line line(from, to);
    if (line.length < 2) return true;
    if (line.drift == 0) return straight_line_is_clear(from, line, passes);

    const bool knights_move = line.length == 2 && line.drift == 1;
    if (knights_move && passes(from + line.forward)) return true;
    return slanted_line_is_clear(from, line, passes);
}

Pos step_along_line(Pos point, Pos origin, Pos target) {
    const Line line(origin, target);
    if (line.length == 0) return point;

    const int steps = std::max(std::abs(point.y - origin.y), std::abs(point.x - origin.x)) + 1;
    const int shift = (steps * line.drift + (line.length - 1) / 2) / line.length;
    return origin + line.forward * steps + line.sideways * shift;
}

int current_projection_range() {
    // A negative override only hides the target path.
    return projection_range_override > 0 ? projection_range_override : normal_projection_range();
}

bool projection_reaches(Pos from, Pos to) {
    const std::vector<Pos> path = projection_path(from, to, current_projection_range(), {});
    return path.empty() || path.back() == to;
}

Pos random_grid_near(Pos centre, int distance) {
    while (true) {
        const Pos pos = {random_spread(centre.y, distance), random_spread(centre.x, distance)};
        if (!is_inner_grid(pos)) continue;
        if (distance > 1 && grid_distance(centre, pos) > distance) continue;
        if (projection_reaches(centre, pos)) return pos;
    }
}
