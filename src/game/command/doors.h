#pragma once

#include "model/pos.h"

struct creature_record;

void open_command();
void close_command();
void bash_command();
void spike_command();

/// True when there was a door to work on.
bool open_door_while_moving(creature_record& creature, Pos pos);

// These give true when the attempt may be repeated.
bool unlock_door(Pos pos);
bool close_door_at(Pos pos);
bool bash_door_at(Pos pos, int direction);
