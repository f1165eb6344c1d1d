#pragma once

// These ask first, unless the game has lost its score already.
void toggle_wizard_mode();
void enter_debug_command();

// Agreeing costs the game its score.
bool confirm_wizard_mode();
bool confirm_debug_commands();
