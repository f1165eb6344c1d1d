#pragma once

#include <optional>

/// The command being carried out.
inline int current_command_key = 0;
/// The count that was typed before the command; 0 for none.
inline int command_repeat_count = 0;
/// A command to carry out next, in place of reading one; 0 for none.
inline int queued_command_key = 0;
/// The direction remembered for the command; 0 for none.
inline int command_direction = 0;
inline bool command_from_menu = false;

// The repeat buffer holds the last command and the answers to its prompts, so that "n" can replay them.

/// Starts a new recording with the current command, or, if that is "n", replaces it by the recorded one.
void record_repeat_key();
/// Records an answer.
void push_repeat_key(int answer);
/// The next recorded answer, while a command is being replayed.
std::optional<int> pop_repeat_key();
