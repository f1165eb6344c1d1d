/*
 * Chooses between a fixed layout and a random floor, and settles the floor's size before the cave
 * builder runs, because that builder derives its blocks, lakes and borders from the size. Only the
 * random path can fail.
 */
#include "world/generate/dungeon_level.h"

#include "game/panel.h"
#include "world/current_dungeon.h"
#include "world/generate/cave_level.h"
#include "world/generate/level_build.h"
#include "world/generate/mapped_levels.h"

namespace {

/// Floor sizes are drawn in units of this many grids.
constexpr int size_unit = 20;

struct SizeInUnits {
    int height;
    int width;
};

const FixedLayout* roll_fixed_layout() {
    for (const FixedLayout& slot : current_dungeon().layouts) {
        // Slots are tried in order and the first that passes wins, so an earlier slot takes
        // precedence. Both depth limits are inclusive.
        if (one_in(slot.chance) && slot.min_depth <= current_level && current_level <= slot.max_depth) return &slot;
    }
    return nullptr;
}

bool roll_small_floor() {
    const bool wanted = always_small_levels || ironman_small_levels || (one_in(3) && small_levels) ||
                        dungeon_has(DungeonFlag::smallest | DungeonFlag::beginner);
    // The big flag overrules even the options that always ask for small floors.
    return wanted && !dungeon_has(DungeonFlag::big);
}

SizeInUnits roll_small_size() {
    show_building_note("A small dungeon level.");
    if (dungeon_has(DungeonFlag::smallest)) return {2, 2};
    // Sides run from 40 grids to 60 in a beginner dungeon, or to 80 elsewhere.
    const int largest = dungeon_has(DungeonFlag::beginner) ? 3 : 4;
    return {random_between(2, largest), random_between(2, largest)};
}

SizeInUnits roll_normal_size() {
    while (true) {
        const SizeInUnits size = {random_between(4, 12), random_between(4, 12)};
        const int sum = size.height + size.width;
        // Sizes are redrawn until the sum fits: 4 by 7 is too small and 12 by 12 too large, while
        // 5 by 12 passes and gives 100 by 240 grids.
        if (sum >= 12 && sum <= 17) return size;
    }
}

} // namespace

bool generate_dungeon_level() {
    if (const FixedLayout* slot = roll_fixed_layout()) {
        show_building_note("Fortless level -- type %d.", slot->layout);
        build_fortress_layout_level(slot->layout);
        return true;
    }

    const SizeInUnits size = roll_small_floor() ? roll_small_size() : roll_normal_size();
    set_floor_size(size.height * size_unit, size.width * size_unit);
    show_building_note("X:%d, Y:%d.", floor_width, floor_height);
    return build_cave_level();
}

void set_floor_size(int height, int width) {
    // A panel beyond the floor is recentred when the map is next drawn.
    panel_first_row = floor_height = height;
    panel_first_col = floor_width = width;
}
