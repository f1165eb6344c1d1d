#pragma once

#include "model/pos.h"

struct creature_record;

void disarm_command();

/// True when the attempt may be repeated.
bool disarm_trap_at(creature_record& creature, Pos pos, int direction);
