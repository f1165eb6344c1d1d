#pragma once

#include <cstdint>
#include <vector>

#include "model/pos.h"

enum class WildernessTerrain : std::int32_t {
    edge = 0,
    town = 1,
    deep_water = 2,
    shallow_water = 3,
    swamp = 4,
    dirt = 5,
    grass = 6,
    forest = 7,
    desert = 8,
    shallow_lava = 9,
    deep_lava = 10,
    mountain = 11,
    chaos = 12,
};
inline constexpr int wilderness_terrain_count = 13;

struct wilderness_square {
    WildernessTerrain terrain = WildernessTerrain::edge;
    std::int32_t town = 0;
    std::int32_t road = 0;
    std::uint32_t seed = 0;
    std::int16_t level = 0;
    std::uint8_t entrance = 0; ///< The dungeon whose entrance lies here; 0 for none.
    bool known = false;        ///< Seen on the overview map.
};

inline std::int32_t wilderness_height = 0;
inline std::int32_t wilderness_width = 0;

/// Row by row; use `wilderness_at`.
inline std::vector<wilderness_square> wilderness_map;

/// The player's square; (0, 0) until the start position is read.
inline Pos wilderness_position;

/// An encounter has begun on the overview map, and its level is about to be built.
inline bool wilderness_encounter = false;
/// The current surface level is an ambush, which the player can leave only over its edge.
inline bool ambush_pending = false;

inline Area wilderness_area() {
    return {{0, 0}, {wilderness_height - 1, wilderness_width - 1}};
}

inline bool is_in_wilderness(Pos square) {
    return wilderness_area().contains(square);
}

inline wilderness_square& wilderness_at(Pos square) {
    return wilderness_map[square.y * wilderness_width + square.x];
}
