#pragma once

/// Runs the current floor until the player leaves it, dies or stops playing.
void run_level(bool first_floor);

/// Takes whole days off the turn counters before they overflow.
void rebase_turn_counters();
