/*
 * Decides which rooms a level gets and builds them until a whole pass over the types achieves
 * nothing. Weights for the depth are adjusted to the dungeon's rules, then rooms are drawn against
 * a budget set by the floor's area, and the resulting counts are used up in passes. Wanted rooms
 * are spent when tried, while `level_build.rooms_built` counts those that succeeded and serves to
 * cap the crowded types.
 */
#include "world/generate/room/room_placement.h"

#include <algorithm>
#include <numeric>

#include "world/current_dungeon.h"
#include "world/generate/level_build.h"
#include "world/generate/room/compound_rooms.h"
#include "world/generate/room/drawn_vault.h"
#include "world/generate/room/glass_room.h"
#include "world/generate/room/nests_and_pits.h"
#include "world/generate/room/random_vault.h"
#include "world/generate/room/round_rooms.h"
#include "world/generate/room/simple_rooms.h"

namespace {

using enum RoomType;

/// Weights are given for levels 0, 10, 20 and so on.
constexpr int depth_steps = 11;

// `cost` is taken from the budget in draw_wanted_rooms, and `weights` has one column for each step
// of depth. Three rows share build_simple_room and differ only in level, cost and weights.
struct RoomTypeEntry {
    bool (*build)();
    int min_level;
    int cost;
    std::array<int, depth_steps> weights;
};

/// In the order of `RoomType`.
constexpr RoomTypeEntry room_type_table[room_type_count] = {
    {build_simple_room, 0, 1, {999, 900, 800, 700, 600, 500, 400, 300, 200, 100, 0}},
    {build_overlapping_rooms, 1, 1, {1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    {build_cross_room, 3, 1, {1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    {build_large_room, 3, 1, {1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    {build_monster_nest, 10, 3, {0, 1, 1, 1, 2, 3, 5, 6, 8, 10, 13}},
    {build_monster_pit, 10, 3, {0, 1, 1, 2, 3, 4, 6, 8, 10, 13, 16}},
    {build_simple_room, 10, 3, {0, 1, 1, 1, 2, 2, 3, 5, 6, 8, 10}},
    {build_vault_from_table, 20, 4, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 4}},
    {build_cavern_room, 10, 1, {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 999}},
    {build_random_vault, 10, 4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2}},
    {build_circular_room, 3, 1, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40}},
    {build_crypt, 10, 1, {1, 6, 12, 18, 24, 30, 36, 42, 48, 54, 60}},
    {build_simple_room, 20, 3, {0, 0, 1, 1, 1, 2, 3, 4, 5, 6, 8}},
    {build_trap_room, 20, 1, {0, 0, 1, 1, 1, 2, 3, 4, 5, 6, 8}},
    {build_glass_room, 40, 3, {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2}},
};

/// The rooms that need most space come first.
constexpr RoomType room_placement_order[] = {drawn_vault, random_vault, costly_simple, crowded_simple, pit,
                                             nest,        trap,         glass,         large,          circular,
                                             crypt,       overlapping,  cross,         cavern,         simple};
/// Where every other type gets one turn in a pass.
constexpr int simple_rooms_per_pass = 31;

constexpr RoomType crowded_types[] = {nest, pit, crowded_simple};
// Counted over the three types together, not for each.
constexpr int max_crowded_rooms = 2;

using RoomCounts = PerRoomType<int>;

int total_of(const RoomCounts& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

RoomCounts weights_for_depth() {
    // Level 120 would be step 12 and is held at 10, the last column.
    const int step = std::min(divide_random_round(current_level, 10), depth_steps - 1);
    RoomCounts weights{};
    for (int type = 0; const RoomTypeEntry& entry : room_type_table) {
        // The minimum level counts apart from the weights: a crypt has weight 1 in the first
        // column but gets 0 below level 10.
        weights[RoomType{type++}] = current_level >= entry.min_level ? entry.weights[step] : 0;
    }
    return weights;
}

void apply_dungeon_rules(RoomCounts& weights) {
    // The old weight goes to the substitute instead of being lost, so the total stays the same.
    const auto replace = [&weights](RoomType type, RoomType by) { weights[by] += std::exchange(weights[type], 0); };

    if (ironman_rooms && !dungeon_has(DungeonFlag::beginner | DungeonFlag::chameleon | DungeonFlag::smallest)) {
        // No other type keeps a weight, so the swaps below move only zeros.
        weights = {};
        weights[drawn_vault] = 1;
    } else if (dungeon_has(DungeonFlag::no_vault)) {
        weights[costly_simple] = weights[drawn_vault] = weights[random_vault] = 0;
    }

    if (dungeon_has(DungeonFlag::no_cave)) {
        replace(cavern, simple);
        replace(crypt, large);
        replace(circular, large);
    } else if (dungeon_has(DungeonFlag::cave)) {
        replace(simple, cavern);
    } else if (level_build.empty_level || level_build.cavern_level) {
        weights[cavern] = 0;
    }

    if (!dungeon_has(DungeonFlag::glass_room)) weights[glass] = 0;
}

RoomType draw_room_type(const RoomCounts& weights) {
    // With weights 900 and 10, a roll of 899 falls to -1 at the first type, while 900 falls to 0
    // there and to -10 at the second. A type of weight 0 cannot take a roll below zero and is
    // passed over.
    int roll = random_below(total_of(weights));
    for (int type = 0; type < room_type_count; ++type) {
        roll -= weights[RoomType{type}];
        if (roll < 0) return RoomType{type};
    }
    return simple;
}

RoomCounts draw_wanted_rooms() {
    RoomCounts weights = weights_for_depth();
    apply_dungeon_rules(weights);

    const int area_percent = floor_height * floor_width * 100 / (max_floor_height * max_floor_width);
    RoomCounts wanted{};
    // A floor of full size has a budget of 150, one of half the height and width 25 * 150 / 100 =
    // 37. The last room may overdraw it, as a budget of 1 still buys a room that costs 4.
    for (int budget = area_percent * 150 / 100; budget > 0;) {
        const RoomType type = draw_room_type(weights);
        ++wanted[type];
        budget -= room_type_table[index_of(type)].cost;
    }
    return wanted;
}

void limit_crowded_rooms(RoomCounts& wanted) {
    int built = 0;
    for (const RoomType type : crowded_types) built += level_build.rooms_built[type];
    if (built < max_crowded_rooms) return;
    for (const RoomType type : crowded_types) wanted[type] = 0;
}

/// Tries one of the wanted rooms of each type; true when any was built.
bool build_one_pass(RoomCounts& wanted) {
    bool productive = false;
    for (const RoomType type : room_placement_order) {
        for (int turns = type == simple ? simple_rooms_per_pass : 1; turns > 0 && wanted[type] > 0; --turns) {
            // Counted down before the attempt, so a room that cannot be built is not tried again
            // and the passes come to an end.
            --wanted[type];
            if (!build_room_of_type(type)) continue;
            productive = true;
            ++level_build.rooms_built[type];
            limit_crowded_rooms(wanted);
        }
    }
    return productive;
}

} // namespace

bool place_level_rooms() {
    RoomCounts wanted = draw_wanted_rooms();
    while (build_one_pass(wanted)) continue;

    const int built = total_of(level_build.rooms_built);
    if (built > 0) show_building_note("部屋数: %d", built);
    return built > 0;
}

// Only reports success; the count in `rooms_built` is raised by build_one_pass.
bool build_room_of_type(RoomType type) {
    return room_type_table[index_of(type)].build();
}
