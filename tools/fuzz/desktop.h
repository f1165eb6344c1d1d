#pragma once

// The windows of the windowed game, on a desktop that draws nothing and whose clock moves only when the game
// sleeps. Warnings go to the standard error.

/// Makes the windows as the front end does at start-up, with the INI file at `ini_file_path` (none by default).
void open_windows_on_a_fake_desktop();
