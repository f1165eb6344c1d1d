#pragma once

#include <cstdint>

struct creature_record;

/// Monsters this far from the player or farther neither act nor wake.
inline constexpr int farthest_acting_distance = 100;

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

/// The player angers the monsters about.
bool player_aggravates(const creature_record& player);

/// Whether the monster takes notice of the player from where it stands: within its alert range, which a pet keeps
/// within sight, or within sight on a grid in view. Any grid within sight will do when the player angers it.
bool monster_takes_notice(const creature_record& monster, bool angered);
