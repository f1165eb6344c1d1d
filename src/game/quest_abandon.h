#pragma once

#include <cstdint>

struct creature_record;

/// The quest that was current at the last call of `abandon_current_quest`.
inline std::int32_t last_quest_left = 0;

/// Fails the current quest if it is one that cannot be taken up again.
void abandon_current_quest(creature_record& creature);
