#pragma once

#include <cstdint>

#include "core/command_state.h"

// What the player is doing, and what it costs.

/// The energy of an ordinary action.
inline constexpr int normal_action_energy = 100;

/// The energy that the current command used; 0 when no time passed.
inline std::int16_t command_energy = 0;
/// The repetitions of the current command still to run.
inline std::int16_t repeat_count = 0;

/// The turns of rest left, or one of the two open-ended rests.
inline std::int16_t resting_count = 0;
inline constexpr int rest_until_full = -1;
inline constexpr int rest_as_needed = -2;

/// Non-zero while the player runs.
inline std::int16_t running_state = 0;
/// Non-zero while the player travels.
inline std::int32_t travel_active = 0;
inline int fishing_direction = 0;

/// The game waits for a command, so it may be saved from the menu.
inline bool awaiting_command_key = false;
inline bool player_time_stop = false;
/// The Sniper's concentration ends with the next command that takes time.
inline bool concentration_reset_pending = false;

/// Some visible monster changes its look after every action.
inline bool shimmer_monsters = false;
/// Some monster has a one-turn mark that must be aged after the next action.
inline bool repair_monsters_pending = false;
