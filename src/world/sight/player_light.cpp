/*
 * Lights the grids around the player in stages that open up with the light radius: neighbours from
 * 1, the second ring from 2, the rest from 3. The stages may overlap, as `player_light_list`
 * ignores a grid it already holds and queues the differences at the end. The far stage tests
 * `in_view`, so the view must be computed first.
 */
#include "world/sight/player_light.h"

#include <algorithm>
#include <cstdlib>

#include "model/creature.h"
#include "world/grid_terrain.h"
#include "world/sight/marked_grids.h"
#include "world/sight/rays.h"

namespace {

constexpr int max_light_radius = 14;

MarkedGrids player_light_list(CellInfo::player_lit);

void light_grid(Pos pos) {
    if (is_on_floor(pos)) player_light_list.add(pos);
}

bool lets_light_through(Pos pos) {
    return is_on_floor(pos) && grid_has(pos, Terrain::los);
}

void light_first_ring(Pos origin) {
    light_grid(origin);
    for (const Pos step : neighbour_steps) light_grid(origin + step);
}

void light_second_ring(Pos origin) {
    for (const Pos step : straight_steps) {
        if (!lets_light_through(origin + step)) continue;
        for (const Pos pos : row_of_three(origin, step, 2)) light_grid(pos);
    }
}

void light_far_grids(Pos origin, int radius) {
    for (const Pos step : diagonal_steps) {
        if (lets_light_through(origin + step)) light_grid(origin + step * 2);
    }
    for (const Pos pos : Area::around(origin, radius)) {
        const int dy = std::abs(pos.y - origin.y);
        const int dx = std::abs(pos.x - origin.x);
        // Grids within 2 were decided by the earlier stages. Beyond that, distance is the longer
        // side plus half the shorter: at radius 5, offsets 4 and 2 give 5 and pass, while 4 and 4
        // give 6 and do not.
        if (std::max(dy, dx) <= 2 || std::max(dy, dx) + std::min(dy, dx) / 2 > radius) continue;
        if (is_on_floor(pos) && cell_at(pos).info.has(CellInfo::in_view)) light_grid(pos);
    }
}

} // namespace

void update_player_light(creature_record& viewer) {
    const int radius = std::min<int>(viewer.light_radius, max_light_radius);

    player_light_list.begin_update();
    if (radius >= 1) light_first_ring(viewer.pos());
    if (radius >= 2) light_second_ring(viewer.pos());
    if (radius >= 3) light_far_grids(viewer.pos(), radius);
    player_light_list.finish_update();
    viewer.update_word |= Update::noted_grids;
}

void forget_player_lit_grids() {
    player_light_list.forget();
}
