#pragma once

#include "core/command_state.h"

/// Reads a command into `current_command_key` and its count into `command_repeat_count`.
void read_next_command(bool in_store);
