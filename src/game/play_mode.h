#pragma once

enum class PlayMode { ordinary = 0, unique = 1 };

PlayMode choose_play_mode();

/// The species of the chosen unique; the player's own species when there are no uniques.
int choose_unique_to_play();
