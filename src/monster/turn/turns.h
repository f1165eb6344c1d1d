#pragma once

#include <cstdint>

/// The monster whose turn runs, 0 between turns.
inline int acting_monster_index = 0;

/// The monster that has stopped time, 0 while time runs.
inline int time_stopper_index = 0;

/// Gives every monster the energy of one game turn, and a turn to each that has enough.
void run_monster_turns();

/// The words with which a monster stops time.
enum class TimeStopCall : std::uint8_t { plain = 0, tyrant = 1, mage = 3 };

/// Lets the acting monster take `turns` turns in a row. False when time is stopped already.
bool monster_stops_time(int turns, TimeStopCall call);
