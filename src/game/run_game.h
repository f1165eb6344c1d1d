#pragma once

/// Plays a game from its start to its end and ends the program. It returns only after playing a movie.
void run_game(bool new_game);
