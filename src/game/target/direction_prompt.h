#pragma once

#include <optional>

struct creature_record;

// Each prompt gives a keypad direction, or none when it is cancelled. Confusion may change the answer.

/// `direction_target` stands for the current target.
std::optional<int> ask_aim_direction(creature_record& creature);

/// Always asks, whatever direction or target was given before.
std::optional<int> ask_aim_direction_special();

/// For a step-sized action, which an unruly mount may turn aside.
std::optional<int> ask_direction(creature_record& creature, bool allow_here = false);

/// Like `ask_direction`, but the mount has no say.
std::optional<int> ask_plain_direction(creature_record& creature);
