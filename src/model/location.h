#pragma once

#include <cstdint>

// Where the game is taking place.

/// The row of `d_info`; 0 on the surface.
inline std::uint8_t dungeon_type = 0;
/// The depth; 0 on the surface.
inline std::int16_t current_level = 0;
/// 0 outside towns.
inline std::int16_t current_town = 0;
/// The quest whose level is being played; 0 for none. Borrow it with a `ScopedValue`.
inline std::int16_t current_quest = 0;

inline bool in_arena = false;
/// The player watches a monster battle from the booth.
inline bool in_monster_battle = false;
/// The player walks the wilderness square by square.
inline bool overview_map_mode = false;

/// The level of the floor, and the levels at which monsters and objects are chosen for it.
/// Whoever raises one of the last two puts it back to the base afterwards.
inline std::int16_t base_generation_level = 0;
inline std::int16_t monster_generation_level = 0;
inline std::int16_t object_generation_level = 0;

/// Under the open sky: a town, the wilderness or the overview map.
inline bool is_outdoors() {
    return current_level == 0 && current_quest == 0 && !in_arena && !in_monster_battle;
}
