/*
 * Collects the grids that a ball or a breath covers, tagged with the ring in which they are
 * reached. Both shapes append ring by ring, which keeps `Blast::grids` in the order that the
 * animation relies on.
 */
#include "effect/projection/blast.h"

#include <cstdlib>
#include <span>

#include "effect/projection/path.h"
#include "model/grid.h"
#include "world/geometry.h"

namespace {

bool blast_reaches(Pos from, Pos to, effect_type effect) {
    if (effect == GF_LITE || effect == GF_LITE_WEAK) return grid_line_of_sight(from, to);
    if (effect == GF_DISINTEGRATE) return disintegration_reaches(from, to);
    return projection_reaches(from, to);
}

/// The grids at distance `ripple` from the breather that lie within `width` of the cone's axis at `base`.
void add_ripple(Blast& blast, Pos start, int ripple, Pos base, int width, effect_type effect) {
    for (int offset = 0; offset <= width; ++offset) {
        for (const Pos pos : Area::around(base, offset)) {
            // The exact match on both distances gives a grid one ripple and one offset, so no grid
            // is added twice.
            if (!is_inner_grid(pos) || grid_distance(start, pos) != ripple) continue;
            if (grid_distance(base, pos) != offset || !blast_reaches(base, pos, effect)) continue;
            blast.grids.push_back({pos, ripple});
        }
    }
}

} // namespace

void add_ball_shape(Blast& blast, int radius, effect_type effect) {
    for (int ring = 0; ring <= radius; ++ring) {
        for (const Pos pos : Area::around(blast.centre, ring)) {
            if (!is_on_floor(pos) || grid_distance(blast.centre, pos) != ring) continue;
            if (blast_reaches(blast.centre, pos, effect)) blast.grids.push_back({pos, ring});
        }
    }
    blast.ring_count = radius;
}

void breath_cone_shape(Blast& blast, Pos start, std::span<const Pos> walk, int radius, effect_type effect) {
    const int length = static_cast<int>(walk.size());
    // The head start makes a short breath open sooner. With radius 3 and a walk of 9 grids it is 3
    // * 3 / 9 = 1; the width is then 3 * (4 + 1) / (9 + 1) = 1 after four steps and the full 3
    // after nine. An empty walk would divide by zero.
    const int head_start = radius * radius / length;
    const int widest_ripple = grid_distance(start, blast.centre) + radius;

    Pos base = start;
    int steps = 0;
    int width = 0;
    for (int ripple = 0; ripple <= widest_ripple; ++ripple) {
        // The base moves at most one grid per ripple and stays at the end of the walk for the
        // ripples beyond it.
        if (steps < length && grid_distance(start, walk[steps]) <= ripple) base = walk[steps++];
        add_ripple(blast, start, ripple, base, width, effect);
        width = radius * (steps + head_start) / (length + head_start);
    }
    blast.ring_count = widest_ripple + 1;
}

int distance_to_line(Pos pos, Pos line_start, Pos line_end) {
    const int length = grid_distance(line_start, line_end);
    if (grid_distance(line_start, pos) > length) return grid_distance(pos, line_end);
    // With a line of no length, only its own grid gets this far, and the division below must not
    // be reached.
    if (length == 0) return 0;

    const Pos line = line_end - line_start;
    const Pos offset = pos - line_start;
    return std::abs((offset.y * line.x - offset.x * line.y) / length);
}
