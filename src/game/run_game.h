#pragma once

#include <cstdint>
#include <optional>

/// Seeds a new game in place of the clock, so that the development tools can repeat a run.
inline std::optional<std::uint32_t> fixed_game_seed;

/// Plays a game from its start to its end and ends the program. It returns only after playing a movie.
void run_game(bool new_game);
