#pragma once

#include "support/scratch_library.h"

class ScriptedTerminal;

/// What the front end does before a game can begin. A terminal must be current.
void start_up_without_window(const ScratchLibrary& library);

/// Whether the game waits at the more-prompt.
bool waits_at_more_prompt(const ScriptedTerminal& screen);
