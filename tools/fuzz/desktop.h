#pragma once

// The windows of the windowed game, on a desktop that draws nothing and whose clock moves only when the game
// sleeps. Warnings go to the standard error.

enum class DesktopClock {
    /// Moves by what the game sleeps.
    as_slept,
    /// Leaps about fifty days whenever the game sleeps, so that a movie whose time stamps leap far ahead is
    /// replayed in a few passes and not taken for a hang.
    leaping,
};

/// Makes the windows as the front end does at start-up, with the INI file at `ini_file_path` (none by default).
void open_windows_on_a_fake_desktop(DesktopClock clock = DesktopClock::as_slept);
