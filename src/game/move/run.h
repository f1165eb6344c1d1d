#pragma once

void run_command();

/// Starts a run in a direction; 0 continues the current one.
void advance_run(int direction);
