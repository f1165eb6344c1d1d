/*
 * Finds and reserves space for rooms on a coarse map of blocks. A size in grids is rounded up to
 * blocks, the free aligned areas are listed, and one is chosen and marked as taken in
 * `level_build.block_map`, which later searches read. Its centre is recorded, and a box that lies
 * across a passage is opened before the caller draws the room.
 */
#include "world/generate/room/room_space.h"

#include "world/current_dungeon.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"

namespace {

int blocks_for(int grids) {
    // A size of exactly `block_size` takes one block, one grid more takes two.
    return (grids - 1) / block_size + 1;
}

bool& is_taken(Pos block) {
    return level_build.block_map[block.y][block.x];
}

/// Rooms keep to columns of three blocks, and straddle no more of them than they must.
bool is_aligned(int first_column, int columns) {
    const int offset = first_column % 3;
    // Two columns may start at offset 0 or 1, three only at 0, and four at 0 or 2, where they fill
    // one group and take one column of another.
    if (columns <= 2) return offset + columns <= 3;
    return offset == 0 || (offset == 2 && columns % 3 == 1);
}

/// From the bottom right to the top left.
std::vector<Area> free_block_areas(int rows, int columns) {
    std::vector<Area> areas;
    for (int y = level_build.block_rows - rows; y >= 0; --y) {
        for (int x = level_build.block_cols - columns; x >= 0; --x) {
            const Area blocks = {{y, x}, {y + rows - 1, x + columns - 1}};
            if (fits_block_area(blocks)) areas.push_back(blocks);
        }
    }
    return areas;
}

/// How often floor and rock alternate on a walk around the outside of the box.
int count_changes_around(Area box) {
    const auto is_floor = [](Pos pos) { return is_inner_grid(pos) && has_mark(pos, CellInfo::mark_floor); };
    const auto [first, last] = box;
    // The walk also ends on this grid, so the count is even: floor that touches the box in one
    // stretch gives 2, in two stretches 4.
    bool on_floor = is_floor({first.y, first.x - 1});
    int changes = 0;
    const auto visit = [&](Pos pos) { changes += std::exchange(on_floor, is_floor(pos)) != is_floor(pos) ? 1 : 0; };

    for (int x = first.x; x <= last.x; ++x) visit({first.y - 1, x});
    for (int y = first.y; y <= last.y; ++y) visit({y, last.x + 1});
    for (int x = last.x; x >= first.x; --x) visit({last.y + 1, x});
    for (int y = last.y; y >= first.y; --y) visit({y, first.x - 1});
    return changes;
}

} // namespace

std::optional<Pos> find_room_space(int height, int width) {
    const std::vector<Area> candidates = free_block_areas(blocks_for(height), blocks_for(width));
    if (candidates.empty()) return std::nullopt;

    // Without caves the middle entry is taken, index 4 of 9, with no random draw.
    const Area blocks =
        dungeon_has(DungeonFlag::no_cave) ? candidates[candidates.size() / 2] : random_choice(candidates);
    for (const Pos block : blocks) is_taken(block) = true;

    const Pos twice_centre = (blocks.first + blocks.last + Pos{1, 1}) * block_size;
    const Pos centre = {twice_centre.y / 2, twice_centre.x / 2};
    level_build.room_centres.add(centre);
    check_room_boundary(widened(centred_area(centre, height, width), 1));
    return centre;
}

bool fits_block_area(Area blocks) {
    const Area all_blocks = {{0, 0}, {level_build.block_rows - 1, level_build.block_cols - 1}};
    if (!is_aligned(blocks.first.x, blocks.last.x - blocks.first.x + 1)) return false;
    for (const Pos block : blocks) {
        // The bounds are tested first because is_taken indexes the map directly.
        if (!all_blocks.contains(block) || is_taken(block)) return false;
    }
    return true;
}

void check_room_boundary(Area box) {
    if (count_changes_around(box) > 2) draw_area(box, set_floor_if_extra);
}
