#pragma once

/// Carries out the command in `current_command_key`.
void dispatch_command();
