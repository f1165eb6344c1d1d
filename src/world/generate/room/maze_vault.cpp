/*
 * Cuts mazes into a rectangle of solid rock, as plain mazes, as vaults, or as a checkerboard in
 * permanent rock. The callers fill the area first; `carve_maze` then digs it out depth first and
 * uses the floor mark itself to know where it has been. Floor left from before would thus count as
 * visited and block the way. Treasure is added last, when the passages exist.
 */
#include "world/generate/room/maze_vault.h"

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "model/fixed_features.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/generate/room/room_drawing.h"
#include "world/generate/room/vault_contents.h"

namespace {

constexpr Pos down = {1, 0};
constexpr Pos right = {0, 1};
constexpr std::array<Pos, 4> maze_steps = {down, down * -1, right, right * -1};

/// A node of the maze on the way from its start, and the ways that lead on from it.
struct MazeVisit {
    Pos pos;
    // The order in which this node tries its ways, shuffled by `visit_maze_node`.
    std::array<Pos, 4> steps = maze_steps;
    // Index of the next step to try, so that a node goes on where it stopped when the digging
    // returns to it.
    int steps_tried = 0;
};

/// Digs a node. Two times in three the passage first tries to keep its heading.
MazeVisit visit_maze_node(Pos pos, Pos heading) {
    // Also marks the node as visited, as `carve_maze` tests for this floor.
    place_floor_grid(pos);
    MazeVisit visit = {pos};
    const int first_shuffled = one_in(3) ? 0 : 1;
    // The heading must be one of `maze_steps`, or the search would yield no element to swap. It
    // moves to the front, and the shuffle then leaves it there.
    if (first_shuffled != 0) std::swap(visit.steps[0], *std::ranges::find(visit.steps, heading));
    for (int i = first_shuffled; i < 4; ++i) std::swap(visit.steps[i], visit.steps[random_between(first_shuffled, 3)]);
    return visit;
}

/// Joins every second grid of every second row of an area that holds no floor yet.
void carve_maze(Area maze) {
    // Nodes sit at even offsets: 11 columns hold 6 of them, at 0, 2 and so on up to 10. A start of
    // 14 then means row 2, node 2, which is offset {4, 4}.
    const int nodes_per_row = (maze.last.x - maze.first.x) / 2 + 1;
    const int node_rows = (maze.last.y - maze.first.y) / 2 + 1;
    const int start = random_below(nodes_per_row * node_rows);

    // A stack of the nodes from the start to the current one, in place of recursion. Each node is
    // entered once, from one neighbour, so there is a single route between any two.
    std::vector<MazeVisit> way = {
        visit_maze_node(maze.first + Pos{start / nodes_per_row, start % nodes_per_row} * 2, down)};
    while (!way.empty()) {
        MazeVisit& visit = way.back();
        if (visit.steps_tried == std::ssize(visit.steps)) {
            way.pop_back();
            continue;
        }
        // Counted even if the way turns out to be closed, so each node is done after four tries.
        const Pos step = visit.steps[visit.steps_tried++];
        const Pos next = visit.pos + step * 2;
        if (!maze.contains(next) || has_mark(next, CellInfo::mark_floor)) continue;
        place_floor_grid(visit.pos + step);
        // The heading handed on is the first choice of this node, whichever step led onward.
        // `visit` may dangle once the vector has grown, so it is not used after this.
        way.push_back(visit_maze_node(next, visit.steps.front()));
    }
}

/// Each side is drawn only until it meets the border of the floor.
void draw_checkerboard_shell(Area shell) {
    const auto [top_left, top_right, bottom_left, bottom_right] = corners_of(shell);
    for (const Area side : {Area{top_left, top_right}, Area{bottom_left, bottom_right}, Area{top_left, bottom_left},
                            Area{top_right, bottom_right}}) {
        for (const Pos pos : side) {
            if (!is_inner_grid(pos)) break;
            place_vault_wall_grid(pos);
            mark_as_vault_room(pos);
        }
    }
}

/// Two grids of the permanent wall, opposite each other, can be dug through.
void place_checkerboard_entrances(Area maze) {
    const auto roll_place = [](int first, int last) {
        const int half = (last - first) / 2;
        // Keeps the entrance near the middle. From 0 to 10 the half is 5, and the result lies
        // between 3 and 7.
        return first + roll_die(half) + half / 2;
    };
    if (one_in(2)) {
        const int y = roll_place(maze.first.y, maze.last.y);
        // These grids belong to the permanent rim around the maze, so the rim has to be drawn
        // before.
        for (const int x : {maze.first.x - 1, maze.last.x + 1}) place_inner_wall_grid({y, x});
    } else {
        const int x = roll_place(maze.first.x, maze.last.x);
        for (const int y : {maze.first.y - 1, maze.last.y + 1}) place_inner_wall_grid({y, x});
    }
}

} // namespace

void build_maze_vault(Pos centre, int height, int width, bool as_vault) {
    if (as_vault) show_building_note("Maze Vault");
    // A plain maze stays dark whatever the roll.
    const bool lit = roll_room_light() && as_vault;
    const Area box = symmetric_area(centre, height, width);
    const Area maze = widened(box, -1);

    draw_ring(box, place_outer_wall_grid);
    draw_area(maze, as_vault ? place_inner_wall_grid : place_extra_grid);
    for (const Pos pos : box) {
        cell_at(pos).info |= CellInfo::room_grid;
        if (as_vault) mark_as_vault(pos);
        if (lit) cell_at(pos).info |= CellInfo::glowing;
    }
    carve_maze(maze);
    if (as_vault) fill_treasure(maze, roll_die(5));
}

void build_checkerboard_vault(Pos centre, int height, int width) {
    show_building_note("Mini Checker Board Vault");
    const Area box = symmetric_area(centre, height, width);
    const Area maze = widened(box, -1);

    draw_checkerboard_shell(widened(box, 1));
    for (const Pos pos : box) {
        build_grid(pos, terrain_permanent, CellInfo::mark_inner);
        mark_as_vault_room(pos);
    }
    // Relies on the box above being solid rock throughout.
    carve_maze(maze);
    for (const Pos pos : maze) {
        const Pos offset = pos - maze.first;
        // Nodes have two even offsets, and the grid dug between two nodes has one odd offset. Node
        // {2, 4} stays floor, while the passage {2, 5} beside it turns to wall. Rock that was
        // never dug is left permanent.
        if ((offset.y + offset.x) % 2 != 0 && has_mark(pos, CellInfo::mark_floor)) place_inner_wall_grid(pos);
    }
    place_checkerboard_entrances(maze);
    fill_treasure(maze, 10);
}
