#include "world/generate/tunnels.h"

#include <algorithm>
#include <cstdlib>

#include "core/random.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/geometry.h"

namespace {

/// Lists an opening in a room's wall, and hardens the wall beside it so that no second opening adjoins it.
bool pierce_wall(Pos opening) {
    if (!level_build.wall_piercings.add(opening)) return false;
    for (const Pos pos : Area::around(opening, 1)) {
        if (has_mark(pos, CellInfo::mark_outer)) place_vault_safe_solid_grid(pos);
    }
    return true;
}

// The walking digger.

constexpr int max_tunnel_steps = 2000;
/// A tunnel does not end at open floor until it is farther than this from its start.
constexpr int shortest_tunnel = 10;

Pos step_towards(Pos from, Pos to) {
    Pos step = {std::clamp(to.y - from.y, -1, 1), std::clamp(to.x - from.x, -1, 1)};
    if (step.y != 0 && step.x != 0) (percent_chance(50) ? step.y : step.x) = 0;
    return step;
}

Pos turn_towards(Pos from, Pos to) {
    const Pos step = step_towards(from, to);
    return percent_chance(tunnel_random_chance) ? neighbour_steps[random_below(4)] : step;
}

/// The wall of a room is pierced only where there is no second wall behind it.
bool stops_digger(Pos next, Pos step) {
    return has_mark(next, CellInfo::mark_solid) ||
           (has_mark(next, CellInfo::mark_outer) && has_mark(next + step, CellInfo::mark_outer | CellInfo::mark_solid));
}

// The halving digger.

constexpr int max_detour_depth = 50;

/// A grid beside a solid wall that is not solid. When there seems to be none, the wall itself is softened.
Pos sidestep_solid_wall(Pos wall) {
    for (int tries = 0; tries < 50; ++tries) {
        const Pos pos = random_grid_in(Area::around(wall, 1));
        if (is_inner_grid(pos) && !has_mark(pos, CellInfo::mark_solid)) return pos;
    }
    place_outer_wall_grid(wall);
    return wall;
}

/// Takes one grid into the tunnel. False when a list is full, or when `pos` had to move aside for a solid wall.
bool set_tunnel_grid(Pos& pos, bool affect_walls) {
    if (!is_inner_grid(pos) || has_mark(pos, CellInfo::mark_inner)) return true;
    if (has_mark(pos, CellInfo::mark_extra)) return level_build.tunnel_grids.add(pos);
    if (has_mark(pos, CellInfo::mark_floor) || !affect_walls) return true;

    if (has_mark(pos, CellInfo::mark_outer)) {
        if (!pierce_wall(pos)) return false;
        place_open_floor_grid(pos);
    } else if (has_mark(pos, CellInfo::mark_solid)) {
        pos = sidestep_solid_wall(pos);
        return false;
    }
    return true;
}

void widen_tunnel_at(Pos centre) {
    for (const Pos step : side_steps) {
        Pos pos = centre + step;
        set_tunnel_grid(pos, false);
    }
}

/// One short piece of a tunnel, with its detours around solid walls.
class Segment {
public:
    void dig(Pos from, Pos to, SegmentShape shape) {
        if (shape == SegmentShape::straight) return dig_straight(from, to, 1);
        const auto [left, right] = std::minmax(from.x, to.x);
        const auto [top, bottom] = std::minmax(from.y, to.y);
        dig_leg({{from.y, left}, {from.y, right}}, {0, 1}, shape);
        dig_leg({{top, to.x}, {bottom, to.x}}, {1, 0}, shape);
    }

private:
    void dig_straight(Pos from, Pos to, int depth) {
        const int length = grid_distance(from, to);
        if (given_up_ || length == 0) return;

        const Pos span = to - from;
        const auto point = [&](int i) { return from + Pos{i * span.y / length, i * span.x / length}; };
        for (int i = 0; i <= length; ++i) {
            Pos pos = point(i);
            if (set_tunnel_grid(pos, true)) continue;
            if (depth > max_detour_depth) {
                given_up_ = true;
                return;
            }
            dig_detour(pos, point(i - 1), point(i + 1), depth);
        }
    }

    void dig_leg(Area leg, Pos step, SegmentShape shape) {
        for (const Pos on_line : leg) {
            Pos pos = on_line;
            if (!set_tunnel_grid(pos, true)) dig_detour(pos, on_line - step, on_line + step, 1);
            if (shape == SegmentShape::bent_and_widened && (pos.y + pos.x) % 2 != 0) widen_tunnel_at(on_line);
        }
    }

    void dig_detour(Pos aside, Pos before, Pos after, int depth) {
        dig_straight(aside, before, depth + 1);
        dig_straight(aside, after, depth + 1);
    }

    bool given_up_ = false;
};

/// A sideways shift of up to half of `extent`.
int jitter(int extent) {
    const int size = std::abs(extent);
    return (random_below(size + 2) * 2 - size - 1) / 2;
}

Pos choose_midpoint(Pos from, Pos to) {
    const Pos half = {(to.y - from.y) / 2, (to.x - from.x) / 2};
    Pos middle = from + half;
    middle.x += jitter(half.y);
    middle.y += jitter(half.x);
    if (!is_inner_grid(middle)) middle = {(from.y + to.y) / 2, (from.x + to.x) / 2};
    return has_mark(middle, CellInfo::mark_solid) ? sidestep_solid_wall(middle) : middle;
}

} // namespace

void roll_tunnel_chances() {
    tunnel_random_chance = random_between(5, 20);
    tunnel_turn_chance = random_between(20, 60);
    tunnel_continue_chance = random_between(10, 40);
    tunnel_door_chance = random_between(30, 70);
    junction_door_chance = random_between(60, 90);
}

bool dig_tunnel(Pos from, Pos to) {
    Pos pos = from;
    Pos step = step_towards(from, to);
    bool junction_listed = false;
    for (int steps = 0; pos != to; ++steps) {
        if (steps > max_tunnel_steps) return false;
        if (percent_chance(tunnel_turn_chance)) step = turn_towards(pos, to);
        while (!is_inner_grid(pos + step)) step = turn_towards(pos, to);
        if (stops_digger(pos + step, step)) continue;

        pos += step;
        if (has_mark(pos, CellInfo::mark_outer)) {
            if (!pierce_wall(pos)) return false;
        } else if (has_mark(pos, CellInfo::room_grid)) {
            continue;
        } else if (has_mark(pos, CellInfo::mark_extra | CellInfo::mark_inner)) {
            if (!level_build.tunnel_grids.add(pos)) return false;
            junction_listed = false;
        } else {
            if (!junction_listed && !level_build.door_grids.add(pos)) return false;
            junction_listed = true;
            if (!percent_chance(tunnel_continue_chance) && !Area::around(from, shortest_tunnel).contains(pos)) break;
        }
    }
    return true;
}

bool build_tunnel_recursive(Pos from, Pos to, SegmentShape shape, int cutoff) {
    if (grid_distance(from, to) <= cutoff) {
        Segment().dig(from, to, shape);
        return true;
    }

    Pos middle = choose_midpoint(from, to);
    const bool on_floor = has_mark(middle, CellInfo::mark_floor);
    if (!build_tunnel_recursive(from, middle, shape, cutoff)) return false;

    // A tunnel that has met another one nearly always ends there.
    const bool joins = on_floor && !has_mark(middle, CellInfo::room_grid) && percent_chance(95);
    if (joins && !level_build.door_grids.add(middle)) return false;
    const bool finished = !joins && build_tunnel_recursive(middle, to, shape, cutoff);
    set_tunnel_grid(middle, true);
    return finished;
}
