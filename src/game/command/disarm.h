#pragma once

#include "model/pos.h"

struct creature_record;

/// How an attempt on a trap ends.
enum class DisarmResult { disarmed, failed, set_off };

/// There is always some chance of success.
DisarmResult roll_disarming(const creature_record& creature, int difficulty);

/// Tries a lock, with the messages and the experience that go with it.
bool pick_lock(creature_record& creature, int difficulty);

void disarm_command();

/// True when the attempt may be repeated.
bool disarm_trap_at(creature_record& creature, Pos pos, int direction);
