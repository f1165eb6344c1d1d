#pragma once

/// Carries out the command in `current_command_key`.
void dispatch_command();

bool confirm_wizard_mode();
bool confirm_debug_commands();
