#include "world/sight/view.h"

#include <algorithm>
#include <array>

#include "model/creature.h"
#include "model/options.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/sight/marked_grids.h"
#include "world/sight/rays.h"

// The axes and the diagonals are scanned first, then each octant between them in strips that run beside its axis.
// During the scan, `scan_mark` means that the way to a grid is wide open, so that no line of sight need be traced.

namespace {

MarkedGrids view_list(CellInfo::in_view);

struct Octant {
    Pos along; ///< The direction of its axis.
    Pos side;  ///< From the axis toward its diagonal.
    int reach; ///< How far along the axis the last strip could be seen, plus one.
};

/// Gives the distance of the grid that ends the ray; `length` + 1 when none does.
int scan_ray(Pos origin, Pos step, int length) {
    for (int distance = 1; distance <= length; ++distance) {
        const Pos pos = origin + step * distance;
        if (!is_on_floor(pos)) return distance;
        cell_at(pos).info |= CellInfo::scan_mark;
        view_list.add(pos);
        if (!grid_has(pos, Terrain::los)) return distance;
    }
    return length + 1;
}

bool is_open_and_in_view(Pos pos) {
    return cell_at(pos).info.has(CellInfo::in_view) && grid_has(pos, Terrain::los);
}

/// Adds a grid to the view if it can be seen past the two grids before it. True when it blocks its strip.
bool test_view_grid(Pos origin, Pos target, Pos diagonal, Pos straight) {
    const bool diagonal_open = is_open_and_in_view(diagonal);
    const bool straight_open = is_open_and_in_view(straight);
    if (!diagonal_open && !straight_open) return true;

    const bool diagonal_easy = diagonal_open && cell_at(diagonal).info.has(CellInfo::scan_mark);
    const bool straight_easy = straight_open && cell_at(straight).info.has(CellInfo::scan_mark);
    if (diagonal_easy && straight_easy) cell_at(target).info |= CellInfo::scan_mark;

    const bool wall = !grid_has(target, Terrain::los);
    const bool seen = diagonal_easy || (diagonal_open && straight_open) || wall || grid_line_of_sight(origin, target);
    if (seen) view_list.add(target);
    return wall || !seen;
}

/// Scans `length` grids beyond the diagonal, `strip` grids away from the axis.
void scan_strip(Pos origin, Octant& octant, int strip, int length) {
    if (strip >= octant.reach) return;

    int last_open = strip;
    for (int distance = strip + 1; distance <= strip + length; ++distance) {
        const Pos target = origin + octant.along * distance + octant.side * strip;
        if (!is_on_floor(target)) break;
        const Pos straight = target - octant.along;
        if (!test_view_grid(origin, target, straight - octant.side, straight)) {
            last_open = distance;
        } else if (distance >= octant.reach) {
            break;
        }
    }
    octant.reach = last_open + 1;
}

/// Scans the four axes, which tells how far each octant's first strip can reach.
std::array<Octant, 8> scan_axes(Pos origin, int radius) {
    std::array<Octant, 8> octants{};
    auto octant = octants.begin();
    for (const Pos along : straight_steps) {
        const int reach = scan_ray(origin, along, radius);
        const Pos side = sideways_of(along);
        *octant++ = {along, side, reach};
        *octant++ = {along, side * -1, reach};
    }
    return octants;
}

} // namespace

void recompute_view(creature_record& viewer) {
    const Pos origin = viewer.pos();
    const int radius = current_level == 0 && view_reduce_view ? max_sight / 2 : max_sight;
    // Cutting the corners off a square makes the view an octagon.
    const int corner_limit = radius * 3 / 2;

    view_list.begin_update();
    cell_at(origin).info |= CellInfo::scan_mark;
    view_list.add(origin);
    for (const Pos step : diagonal_steps) scan_ray(origin, step, radius * 2 / 3);

    std::array<Octant, 8> octants = scan_axes(origin, radius);
    for (int strip = 1; strip <= corner_limit / 2; ++strip) {
        const int length = std::min(radius - strip - strip / 2, corner_limit - 2 * strip);
        for (Octant& octant : octants) scan_strip(origin, octant, strip, length);
    }

    view_list.finish_update();
    viewer.update_word |= Update::noted_grids;
}

void forget_view_grids() {
    view_list.forget();
}
