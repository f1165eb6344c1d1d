#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/message.h"
#include "model/grid.h"
#include "model/options.h"
#include "world/generate/fractal_cave.h"
#include "world/generate/room/room_type.h"
#include "world/generate/streams.h"

/// Rooms are given space in square blocks of this many grids a side.
inline constexpr int block_size = 11;

/// A list of grids that takes no more than `Capacity`.
template <std::size_t Capacity>
struct GridList : std::vector<Pos> {
    /// False, with nothing added, when the list is full.
    bool add(Pos pos) {
        if (size() >= Capacity) return false;
        push_back(pos);
        return true;
    }
};

/// What the builders of one cave level share.
struct level_build_record {
    GridList<100> room_centres;   ///< The places that tunnels join.
    GridList<200> door_grids;     ///< Where a tunnel met open floor.
    GridList<500> wall_piercings; ///< Where the current tunnel goes through the wall of a room.
    GridList<900> tunnel_grids;   ///< The rock that the current tunnel goes through.

    int block_rows = 0;
    int block_cols = 0;
    /// True for a block that a room has taken.
    std::array<std::array<bool, max_floor_width / block_size>, max_floor_height / block_size> block_map{};
    PerRoomType<int> rooms_built{};

    bool destroyed_level = false;
    bool empty_level = false; ///< Open floor, instead of rock, lies between the rooms.
    bool cavern_level = false;
    LakeKind lake_type = LakeKind::none;
    std::optional<RiverKind> river;
};

/// The cave level being built, or the last one that was.
inline level_build_record level_build;

/// Tells the cheater what is being built.
template <typename... Arguments>
void show_building_note(std::string_view format, const Arguments&... arguments) {
    if (cheat_room) show_message_formatted(format, arguments...);
}
