#pragma once

namespace qt_host {

class QtHost;

/// With QUELLMIRE_SCREENSHOTS=FOLDER the game tells the programs that drive it what it shows, each time they ask
/// with a signal. On SIGUSR1 it saves the main window there as a numbered PNG, with the text of its terminal beside
/// it. On SIGUSR2 it first paints what is still to be painted, so that the display holds what the windows show,
/// and then writes the text of the main terminal to screen.txt, that of each shown sub-window N to screen-N.txt, and
/// the state to state.txt, a "name value" line each:
///   keys N      the key presses that have reached the program, of modifiers too
///   releases N  the key releases that have reached it
///   waiting B   1 when the game waits for the player and nothing is queued for it
///   menu B      1 while a menu is open
///   settling N  the shown windows that have not yet been framed where they belong
///   window I ID X Y W H MW MH   for each shown window: its number, its X window, its client area on the screen
///               and the smallest client area it may take
/// state.txt appears whole, once the rest is written.
void answer_reports(QtHost& host);

} // namespace qt_host
