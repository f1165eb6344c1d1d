#pragma once

/// Carries out the command in `current_command_key`.
void dispatch_command();

/// True when the key has a command of its own at the command prompt (the repeat key is taken before). The game
/// never asks: the tests check with it that every shipped keymap leads to a command.
bool is_command_key(int code);
