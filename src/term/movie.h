#pragma once

// A movie is a recording of what the main window shows.

void toggle_movie_recording();

/// Plays the movie that was opened for playback.
void play_movie();
