#pragma once

#include <cstdint>

inline constexpr int turns_per_day = 100000;
/// The first half of each day is light.
inline constexpr int turns_of_daylight = turns_per_day / 2;

/// The game turn. Whole days are taken off it when it reaches `turn_rebase_limit`.
inline std::int32_t turn_counter = 0;
inline std::int32_t turn_rebase_limit = 0;

/// Like the game turn, but nearly at a standstill on the overview map. It stops at `active_turn_limit`.
inline std::int32_t active_turn_counter = 0;
inline std::int32_t active_turn_limit = 0;

/// While this runs, the active turn advances on the overview map too. Regeneration and recharging restart it.
inline constexpr int overview_regen_turns = 20;
inline std::int32_t overview_regen_countdown = overview_regen_turns;

/// The game turn at which the current floor was entered.
inline std::int32_t floor_entry_turn = 0;

/// Real seconds played, and the clock time up to which they are counted.
inline std::uint32_t play_time_seconds = 0;
inline std::uint32_t play_time_mark = 0;

inline bool is_daytime() {
    return turn_counter % turns_per_day < turns_of_daylight;
}
