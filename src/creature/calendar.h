#pragma once

struct DayTime {
    int day = 0;
    int hour = 0;
    int minute = 0;
};

/// The current game turn, as the player counts days.
DayTime game_turn_to_day_time();

/// Adds the real time since `play_time_mark` to `play_time_seconds`.
void update_play_time();
